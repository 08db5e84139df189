/*
 * Computes powers of two with ldexp and writes doubles through to_chars, which is
 * locale-independent, at 15 significant digits.
 */
#include "FloatText.h"

#include <charconv>
#include <cmath>

double PowerOfTwo(int exponent) {
    return std::ldexp(1.0, exponent);
}

std::string FloatToStr(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}
