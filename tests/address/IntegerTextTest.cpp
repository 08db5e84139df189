/*
 * Checks that StrToInt and StrToInt64 accept the same decimal and hexadecimal forms, differ only
 * in range, and reject everything else with "'text' is not a valid integer value".
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "IntegerText.h"

namespace {

struct ValidCase {
    const char* name;
    const char* text;
    std::int64_t value;
};

// These forms are valid at both widths: leading blanks (trailing ones are not), one optional sign,
// and the hex prefixes $, x and 0X, which may themselves be signed.
const ValidCase validForBothWidths[] = {
    {"plain", "24", 24},
    {"leading zeros", "007", 7},
    {"zero", "0", 0},
    {"plus sign", "+5", 5},
    {"minus sign", "-1", -1},
    {"leading blanks", "  \t42", 42},
    {"dollar hex", "$FF", 255},
    {"x hex", "x1f", 31},
    {"0x hex", "0X10", 16},
    {"negative hex", "-$10", -16},
    {"largest int32", "2147483647", 2147483647},
    {"smallest int32", "-2147483648", -2147483648LL},
};

TEST(StrToInt, AcceptsTheIntegerForms) {
    for (const auto& c : validForBothWidths) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StrToInt(c.text), c.value);
        EXPECT_EQ(StrToInt64(c.text), c.value);
    }
}

TEST(StrToInt, ReadsHexadecimalAsA32BitPattern) {
    // Hex text is read as a bit pattern of the target width: $FFFFFFFF is -1 as a 32-bit value but
    // 4294967295 as a 64-bit one, and 64 set bits give -1 for StrToInt64.
    EXPECT_EQ(StrToInt("$FFFFFFFF"), -1);
    EXPECT_EQ(StrToInt("0x80000000"), INT32_MIN);
    EXPECT_EQ(StrToInt64("$FFFFFFFF"), 4294967295LL);
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
}

TEST(StrToInt64, ReachesBeyondThe32BitRange) {
    EXPECT_EQ(StrToInt64("4294967294"), 4294967294LL);
    EXPECT_EQ(StrToInt64("4294967296"), 4294967296LL);
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
}

struct InvalidCase {
    const char* name;
    const char* text;
};

// Every entry fails at both widths: a trailing blank, two signs, a prefix with no digits, decimal
// text past INT64_MAX, hex past 64 bits, and full-width digits.
const InvalidCase invalidForBothWidths[] = {
    {"empty", ""},
    {"blanks only", "   "},
    {"sign only", "-"},
    {"two signs", "+-1"},
    {"trailing blank", "12 "},
    {"letters", "abc"},
    {"decimal point", "1.5"},
    {"hex prefix only", "$"},
    {"0x prefix only", "0x"},
    {"bad hex digit", "$FG"},
    {"out of 64-bit range", "9223372036854775808"},
    {"hex beyond 64 bits", "$10000000000000000"},
    {"non-ASCII", "２４"},
};

TEST(StrToInt, RejectsEverythingElseWithTheConversionMessage) {
    for (const auto& c : invalidForBothWidths) {
        SCOPED_TRACE(c.name);
        // The message quotes the input exactly as given.
        const std::string expected = std::string("'") + c.text + "' is not a valid integer value";
        try {
            StrToInt(c.text);
            ADD_FAILURE() << "32-bit conversion accepted it";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), expected);
        }
        // For the 64-bit conversion only the exception type is checked, not its message.
        EXPECT_THROW(StrToInt64(c.text), EConvertError);
    }
}

TEST(StrToInt, RejectsValuesOutsideThe32BitRange) {
    // Decimal text beyond the int32 range fails for StrToInt, and so does $100000000, which needs
    // 33 bits even as a pattern.
    for (const char* text : {"2147483648", "-2147483649", "4294967294", "$100000000"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StrToInt(text), EConvertError);
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(-1), "-1");
    // IntToStr also takes values beyond 32 bits.
    EXPECT_EQ(IntToStr(4294967296LL), "4294967296");
}

} // namespace
