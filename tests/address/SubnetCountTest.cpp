/*
 * Checks CountSubnets, which stores in subnetBits the mask's one bits beyond the class default and
 * returns 2 to that power.
 */
#include <gtest/gtest.h>

#include "IntegerText.h"
#include "SubnetCount.h"

namespace {

// C /26 has 26 - 24 = 2 extra bits, so 4 subnets, and A /32 has 24, so 16777216. The ones are
// counted wherever they are, so 10100000 counts 2. Class 4 with all 32 ones gives 0 bits and 1
// subnet.
TEST(CountSubnets, CountsTheOnesBeyondTheClassDefault) {
    struct Case {
        const char* name;
        int ipClass;
        TOctetGroups mask;
        int subnetBits;
        std::int32_t count;
    } const cases[] = {
        {"C default", 3, {"11111111", "11111111", "11111111", "00000000"}, 0, 1},
        {"C /26", 3, {"11111111", "11111111", "11111111", "11000000"}, 2, 4},
        {"B /20", 2, {"11111111", "11111111", "11110000", "00000000"}, 4, 16},
        {"A /32", 1, {"11111111", "11111111", "11111111", "11111111"}, 24, 16777216},
        {"other /32", 4, {"11111111", "11111111", "11111111", "11111111"}, 0, 1},
        {"ones not in one run", 3, {"11111111", "11111111", "11111111", "10100000"}, 2, 4},
        {"A /24", 1, {"11111111", "11111111", "11111111", "00000000"}, 16, 65536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The -99 start shows that subnetBits is written in every case.
        int subnetBits = -99;
        EXPECT_EQ(CountSubnets(c.mask, subnetBits, c.ipClass), c.count);
        EXPECT_EQ(subnetBits, c.subnetBits);
    }
}

TEST(CountSubnets, FailsForAMaskShorterThanTheDefaultAfterStoringTheBits) {
    int subnetBits = 0;
    // 16 ones against class C's 24 gives -8, which is stored before the conversion error is
    // thrown.
    EXPECT_THROW(CountSubnets({"11111111", "11111111", "", ""}, subnetBits, 3), EConvertError);
    EXPECT_EQ(subnetBits, -8);
}

} // namespace
