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
