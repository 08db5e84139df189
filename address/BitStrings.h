#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// An address or mask as four decimal octet texts, index 0 the first (most
// significant) octet. Texts read from the window are kept as typed: "007",
// "300" or "" are all possible.
using TIPQuad = std::array<std::string, 4>;

// The four octet groups of a bit string, group 0 its first eight characters.
using TOctetGroups = std::array<std::string, 4>;

// Bit strings are strings of '0' and '1', most significant bit first.

// Reads '1' as a one bit and every other character as a zero bit; the last
// character weighs 1. Up to 32 characters, read as a two's-complement value.
std::int32_t BinStrToInt(std::string_view bits);

// The low `width` bits of `value`, most significant first; empty for width <= 0.
std::string IntToBinStr(std::int32_t value, int width);

// The signed 32-bit value of a quad. Each octet counts with its low eight bits
// only ("300" counts as 44, "-1" as 255). Throws EConvertError on the first
// octet text, in index order, that is not an integer.
std::int32_t QuadToInt(const TIPQuad& quad);

// Replaces the quad's texts by the decimal values of the 8-character slices at
// positions 0, 8, 16 and 24; a missing slice gives "0", characters past the
// 32nd are ignored.
void BinStrToQuad(std::string_view bits, TIPQuad& quad);

// Appends characters 1-8 of `bits` to group 0, 9-16 to group 1, 17-24 to group
// 2 and 25-32 to group 3. Characters past the 32nd are dropped, so no group
// ever grows beyond its octet.
void SplitOctetBits(std::string_view bits, TOctetGroups& groups);
