/*
 * Builds the 32-character mask string: `prefix` ones, then zeros.
 */
#include "MaskBits.h"

std::string MaskBitString(int prefix) {
    return std::string(static_cast<std::size_t>(prefix), '1') +
           std::string(static_cast<std::size_t>(32 - prefix), '0');
}
