#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The failure raised when a field's text is not an integer. Its message is the
// one the default error box shows: "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view text);
};

// Text to a signed 32-bit integer. Accepts leading blanks (spaces, tabs), one
// "+" or "-", and either decimal digits or hexadecimal digits after "$", "x" or
// "0x" (any case). Decimal values must lie in the signed 32-bit range. A
// hexadecimal value may use all 32 bits and is read as a two's-complement
// pattern, so "$FFFFFFFF" is -1. Anything else throws EConvertError.
std::int32_t StrToInt(std::string_view text);

// The same forms into a signed 64-bit integer; used for address counts, which
// reach 4294967296.
std::int64_t StrToInt64(std::string_view text);

std::string IntToStr(std::int64_t value);
