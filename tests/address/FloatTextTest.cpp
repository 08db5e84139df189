/*
 * Checks FloatToStr on results of PowerOfTwo, including negative and fractional ones, and that its
 * decimal point ignores the C numeric locale.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "FloatText.h"

namespace {

// 2^8 - 2 = 254, 2^0 - 2 = -1 and 2^-1 - 2 = -1.5. A 16-digit value is rounded to 15 significant
// digits and switches to exponent form.
TEST(FloatToStr, WritesPowersOfTwoInTheGeneralFormat) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    } const cases[] = {
        {"usable of /24", PowerOfTwo(8) - 2, "254"},
        {"usable of /31", PowerOfTwo(1) - 2, "0"},
        {"usable of /32", PowerOfTwo(0) - 2, "-1"},
        {"usable of /0", PowerOfTwo(32) - 2, "4294967294"},
        {"half", PowerOfTwo(-1), "0.5"},
        {"prefix 33 usable", PowerOfTwo(-1) - 2, "-1.5"},
        {"sixteen digits rounded", 1234567890123456.0, "1.23456789012346e+15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FloatToStr(c.value), c.text);
    }
}

TEST(FloatToStr, IgnoresTheProcessLocale) {
    // A locale with a decimal comma; scripts/install-deps.sh generates it.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "no de_DE.UTF-8 locale";
    // This confirms the locale really uses a comma, so the next check is meaningful.
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(FloatToStr(0.5), "0.5");
    // The "C" numeric locale is restored so that later tests in the same process are not affected.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
