/*
 * Pins down how the bit-string helpers treat odd input. Characters other than '1' count as zero
 * bits, and values keep only the low bits that fit. Slices beyond 32 characters are dropped, and a
 * failed conversion reports the first bad octet with the standard message.
 */
#include <gtest/gtest.h>

#include "BitStrings.h"
#include "IntegerText.h"

namespace {

TEST(BinStrToInt, ReadsOnesAndCountsEverythingElseAsZero) {
    struct Case {
        const char* name;
        std::string bits;
        std::int32_t value;
    } const cases[] = {
        {"empty", "", 0},
        {"eight ones", "11111111", 255},
        {"sign bit only", "1" + std::string(31, '0'), INT32_MIN},
        {"thirty-two ones", std::string(32, '1'), -1},
        {"odd character", "1x1", 5},
        {"default address", "11000000101010000000000100000000", -1062731520},
    };
    // "1x1" reads as 101, which is 5, and a 1 in the first of 32 places lands in the sign bit,
    // giving INT32_MIN.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BinStrToInt(c.bits), c.value);
    }
}

// 300 is 100101100, and its low eight bits 00101100 are 44. The low eight bits of 256 are all
// zero, and a width of zero or below gives an empty string.
TEST(IntToBinStr, KeepsTheLowBitsOfTheWidth) {
    struct Case {
        const char* name;
        std::int32_t value;
        int width;
        const char* bits;
    } const cases[] = {
        {"300 keeps 44", 300, 8, "00101100"},
        {"256 keeps nothing", 256, 8, "00000000"},
        {"minus one", -1, 8, "11111111"},
        {"width zero", 12345, 0, ""},
        {"negative width", 1, -3, ""},
        {"default address", -1062731520, 32, "11000000101010000000000100000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IntToBinStr(c.value, c.width), c.bits);
    }
}

// Each octet keeps its low eight bits, so "300" and "44" give the same value. 999 becomes 231,
// which makes the top byte negative, and "-1" becomes 255, so the value is 0xFF000000, that is
// -16777216.
TEST(QuadToInt, CombinesTheLowEightBitsOfEachOctet) {
    struct Case {
        const char* name;
        TIPQuad quad;
        std::int32_t value;
    } const cases[] = {
        {"default address", {"192", "168", "1", "0"}, -1062731520},
        {"ten", {"10", "0", "0", "0"}, 167772160},
        {"300 as 44", {"300", "1", "1", "1"}, 738263297},
        {"44 itself", {"44", "1", "1", "1"}, 738263297},
        {"leading zeros", {"007", "0", "0", "1"}, 117440513},
        {"999 as 231", {"999", "0", "0", "1"}, -419430399},
        {"minus one as 255", {"-1", "0", "0", "0"}, -16777216},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuadToInt(c.quad), c.value);
    }
}

TEST(QuadToInt, FailsOnTheFirstOctetThatIsNotAnInteger) {
    try {
        // Both the second and the third octets are bad, but the message quotes the empty second
        // one, so conversion stops at the first failure.
        QuadToInt({"192", "", "abc", "0"});
        FAIL() << "accepted an empty octet";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}

// Slices of eight bits fill the octets in order: "1111" fills only the first, making 15. Bits past
// 32 are ignored, and missing bits count as zero.
TEST(BinStrToQuad, ReplacesTheTextsByTheSlicesValues) {
    struct Case {
        const char* name;
        std::string bits;
        TIPQuad quad;
    } const cases[] = {
        {"default address", "11000000101010000000000100000000", {"192", "168", "1", "0"}},
        {"four ones", "1111", {"15", "0", "0", "0"}},
        {"forty ones", std::string(40, '1'), {"255", "255", "255", "255"}},
        {"empty", "", {"0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from "old" texts shows that all four octets are overwritten, even when the
        // input has no bits for them.
        TIPQuad quad = {"old", "old", "old", "old"};
        BinStrToQuad(c.bits, quad);
        EXPECT_EQ(quad, c.quad);
    }
}

// Characters go eight to each octet, so 20 characters fill 8, 8 and 4 and leave the last octet
// empty. Characters past the 32nd are dropped.
TEST(SplitOctetBits, AppendsEachCharacterToItsOctet) {
    struct Case {
        const char* name;
        std::string bits;
        TOctetGroups groups;
    } const cases[] = {
        {"mask /24",
         std::string(24, '1') + std::string(8, '0'),
         {"11111111", "11111111", "11111111", "00000000"}},
        {"empty", "", {"", "", "", ""}},
        {"twenty characters", std::string(20, '1'), {"11111111", "11111111", "1111", ""}},
        {"past the 32nd dropped",
         std::string(32, '1') + "0000",
         {"11111111", "11111111", "11111111", "11111111"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TOctetGroups groups;
        SplitOctetBits(c.bits, groups);
        EXPECT_EQ(groups, c.groups);
    }
}

} // namespace
