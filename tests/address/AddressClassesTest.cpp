/*
 * Checks the class table filled by FillClassTable, and how GetIPClass maps a quad of texts to
 * class 1, 2 or 3, or to 4 for anything outside their usable ranges. The fixture refills the table
 * before each test.
 */
#include <gtest/gtest.h>

#include "AddressClasses.h"
#include "IntegerText.h"

namespace {

class AddressClasses : public ::testing::Test {
protected:
    void SetUp() override { FillClassTable(); }
};

TEST_F(AddressClasses, TableHoldsTheSignedBoundsOfEachClass) {
    EXPECT_EQ(ClassA.MinValue, 16777217);
    EXPECT_EQ(ClassA.MaxValue, 2147483646);
    EXPECT_EQ(ClassB.MinValue, -2147483647);
    EXPECT_EQ(ClassB.MaxValue, -1073741826);
    EXPECT_EQ(ClassC.MinValue, -1073741823);
    EXPECT_EQ(ClassC.MaxValue, -536870914);
    EXPECT_EQ(ClassA.StartIP, (TIPQuad{"1", "0", "0", "1"}));
    EXPECT_EQ(ClassB.DefaultMask, (TIPQuad{"255", "255", "0", "0"}));
    EXPECT_EQ(ClassC.EndIP, (TIPQuad{"223", "255", "255", "254"}));
}

TEST_F(AddressClasses, ClassifiesByTheInclusiveUsableRanges) {
    struct Case {
        TIPQuad address;
        int ipClass;
    } const cases[] = {
        {{"192", "168", "1", "0"}, 3},     {{"10", "0", "0", "0"}, 1},
        {{"127", "0", "0", "1"}, 1},       {{"1", "0", "0", "1"}, 1},
        {{"1", "0", "0", "0"}, 4},         {{"0", "0", "0", "0"}, 4},
        {{"127", "255", "255", "254"}, 1}, {{"127", "255", "255", "255"}, 4},
        {{"128", "0", "0", "0"}, 4},       {{"128", "0", "0", "1"}, 2},
        {{"191", "255", "255", "254"}, 2}, {{"191", "255", "255", "255"}, 4},
        {{"192", "0", "0", "0"}, 4},       {{"192", "0", "0", "1"}, 3},
        {{"200", "1", "2", "3"}, 3},       {{"223", "255", "255", "254"}, 3},
        {{"223", "255", "255", "255"}, 4}, {{"224", "0", "0", "1"}, 4},
        {{"255", "255", "255", "255"}, 4}, {{"300", "1", "1", "1"}, 1},
        {{"999", "0", "0", "1"}, 4},       {{"192", "168", "256", "1"}, 3},
    };
    for (const auto& c : cases) {
        // The dotted address in the trace names the failing case.
        SCOPED_TRACE(c.address[0] + "." + c.address[1] + "." + c.address[2] + "." + c.address[3]);
        EXPECT_EQ(GetIPClass(c.address), c.ipClass);
    }
}

TEST_F(AddressClasses, PassesOnTheConversionFailure) {
    // An empty octet is not an integer, so GetIPClass passes the conversion error on instead of
    // returning 4.
    EXPECT_THROW(GetIPClass({"192", "168", "", "0"}), EConvertError);
}

} // namespace
