/*
 * Converts between octet texts, bit strings and 32-bit values. QuadToInt and BinStrToQuad pass
 * through a 32-character string that IntToBinStr builds and BinStrToInt reads.
 */
#include "BitStrings.h"

#include "IntegerText.h"

#include <algorithm>

std::int32_t BinStrToInt(std::string_view bits) {
    std::uint32_t pattern = 0;
    // Earlier bits shift out of the unsigned value, so longer input keeps only its last 32
    // characters.
    for (const char bit : bits)
        pattern = (pattern << 1) | (bit == '1' ? 1U : 0U);
    return static_cast<std::int32_t>(pattern);
}

std::string IntToBinStr(std::int32_t value, int width) {
    std::string bits;
    const auto pattern = static_cast<std::uint32_t>(value);
    for (int i = width - 1; i >= 0; --i)
        bits += i < 32 && ((pattern >> i) & 1U) ? '1' : '0';
    return bits;
}

std::int32_t QuadToInt(const TIPQuad& quad) {
    std::string bits;
    for (const auto& octet : quad)
        bits += IntToBinStr(StrToInt(octet), 8);
    return BinStrToInt(bits);
}

void BinStrToQuad(std::string_view bits, TIPQuad& quad) {
    for (std::size_t index = 0; index < quad.size(); ++index) {
        const std::size_t start = index * 8;
        // A slice past the end is empty and reads as 0.
        const std::string_view slice = start < bits.size() ? bits.substr(start, 8) : "";
        quad[index] = std::to_string(BinStrToInt(slice));
    }
}

void SplitOctetBits(std::string_view bits, TOctetGroups& groups) {
    const std::size_t kept = std::min<std::size_t>(bits.size(), 32);
    for (std::size_t position = 0; position < kept; ++position)
        groups[position / 8] += bits[position];
}
