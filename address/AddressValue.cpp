/*
 * Maps between octet texts and unsigned 32-bit values by reinterpreting QuadToInt's signed result
 * and, back, a 32-character bit string.
 */
#include "AddressValue.h"

#include <array>
#include <cstring>

std::uint32_t AddressValue(const TIPQuad& quad) {
    return static_cast<std::uint32_t>(QuadToInt(quad));
}

TIPQuad QuadOfValue(std::uint32_t value) {
    TIPQuad quad;
    // The cast keeps the bit pattern: 4294967295 gives four "255".
    BinStrToQuad(IntToBinStr(static_cast<std::int32_t>(value), 32), quad);
    return quad;
}

std::string JoinQuad(const TIPQuad& quad) {
    return quad[0] + "." + quad[1] + "." + quad[2] + "." + quad[3];
}
