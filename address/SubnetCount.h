#pragma once

#include <cstdint>

#include "BitStrings.h"

// Counts the subnets that a mask cuts out of its class's default network.
// `subnetBits` receives the mask's one bits beyond the default prefix length
// of `currentIPClass` (every '1' counts, wherever it stands); the result is 2
// to that power. Callers only pass masks at least as long as the class default.
// Throws EConvertError when the mask has fewer ones than the default, since
// the count would then be a fraction.
std::int32_t CountSubnets(const TOctetGroups& maskGroups, int& subnetBits, int currentIPClass);
