#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "BitStrings.h"

// Address classes are numbered 1 (A), 2 (B), 3 (C) and 4 (every other address).
constexpr int ClassOther = 4;

// One class of the classful scheme: its first and last usable address, as
// octet texts and as signed 32-bit values, and its default mask.
struct TNetType {
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
    TIPQuad StartIP;
    TIPQuad EndIP;
    TIPQuad DefaultMask;
};

// The class table; empty until FillClassTable runs.
extern TNetType ClassA;
extern TNetType ClassB;
extern TNetType ClassC;

// Fills ClassA, ClassB and ClassC. The window runs it once, when it is created.
void FillClassTable();

// Indexed by class 1 to 4; index 0 is unused.
inline constexpr std::array<std::string_view, 5> IPClassNames = {"", "A", "B", "C", "其他"};
inline constexpr std::array<int, 5> DefaultMaskBits = {0, 8, 16, 24, 32};

// The class (1 to 4) of an address; compares its signed 32-bit value with
// each class's inclusive bounds. Throws EConvertError like QuadToInt.
int GetIPClass(const TIPQuad& quad);

// What one operation of the window passes on to the next about the last
// classification: its class (0 before the first one), the address-type
// sentence and the mask-kind suffix shown after it.
struct TAddressState {
    int CurrentIPClass = 0;
    std::string IPTypeText;
    std::string MaskKindText;
};
