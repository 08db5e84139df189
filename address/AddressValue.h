#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "BitStrings.h"

// Addresses as unsigned 32-bit values, for the arithmetic that must carry and
// wrap across octets (first/last address, consecutive subnets).

// The quad's value with each octet's low eight bits (as QuadToInt reads it).
std::uint32_t AddressValue(const TIPQuad& quad);

// The quad of a value: four decimal octets from "0" to "255".
TIPQuad QuadOfValue(std::uint32_t value);

// "a.b.c.d" from the quad's texts exactly as they stand.
std::string JoinQuad(const TIPQuad& quad);

// Writes the dotted quad of `value` into `out` and returns its length (at
// most 15). `out` needs room for 16 characters: the last octet is copied
// with its padding. The list and the export format millions of addresses,
// so this avoids any allocation.
std::size_t FormatDottedQuad(std::uint32_t value, char* out);
