#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Dotted-quad text without allocation or division, for the list and the
// export, which write millions of addresses. Inline, so that row writers
// compile it into their loops.
namespace DottedQuadText {

// Each octet's decimal digits followed by a dot, padded to four bytes, so an
// octet is always copied as one four-byte word.
struct TOctetText {
    std::array<char, 4> DigitsAndDot{};
    std::uint32_t Digits = 0;
};

constexpr std::array<TOctetText, 256> MakeOctetTexts() {
    std::array<TOctetText, 256> texts{};
    for (unsigned value = 0; value < 256; ++value) {
        auto& text = texts[value];
        if (value >= 100)
            text.DigitsAndDot[text.Digits++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            text.DigitsAndDot[text.Digits++] = static_cast<char>('0' + value / 10 % 10);
        text.DigitsAndDot[text.Digits++] = static_cast<char>('0' + value % 10);
        text.DigitsAndDot[text.Digits] = '.';
    }
    return texts;
}

inline constexpr std::array<TOctetText, 256> OctetTexts = MakeOctetTexts();

// Writes one octet's digits (and a dot after them) into `out`, which needs
// room for 4 characters; returns the number of digits.
inline std::size_t WriteOctet(std::uint32_t octet, char* out) {
    const TOctetText& text = OctetTexts[octet & 0xFFU];
    std::memcpy(out, text.DigitsAndDot.data(), 4);
    return text.Digits;
}

// Writes "a.b.c." of `value` into `out`, which needs room for 16 characters;
// returns its length.
inline std::size_t WriteFirstThreeOctets(std::uint32_t value, char* out) {
    std::size_t length = 0;
    for (int shift = 24; shift >= 8; shift -= 8)
        length += WriteOctet(value >> shift, out + length) + 1;
    return length;
}

// Writes "a.b.c.d" into `out`, which needs room for 16 characters (the last
// octet is copied with its padding); returns its length.
inline std::size_t WriteDottedQuad(std::uint32_t value, char* out) {
    const std::size_t length = WriteFirstThreeOctets(value, out);
    return length + WriteOctet(value, out + length);
}

} // namespace DottedQuadText
