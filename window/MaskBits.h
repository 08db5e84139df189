#pragma once

#include <string>

// The mask bit string of a prefix length from 0 to 32: `prefix` ones, then zeros.
std::string MaskBitString(int prefix);
