#pragma once

#include <string>

// 2 to the power `exponent`, in floating point: exact for every whole exponent
// the calculator uses, and a fraction for negative ones.
double PowerOfTwo(int exponent);

// The general floating-point format: at most 15 significant digits, integral
// values without a decimal point or exponent ("4294967294", "-1", "0"),
// fractions as such ("0.5", "-1.5"). Always "." as the decimal separator,
// whatever the process locale says.
std::string FloatToStr(double value);
