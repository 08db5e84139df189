#include <gtest/gtest.h>

#include "AddressValue.h"

namespace {

TEST(AddressValue, RoundTripsThroughQuads) {
    EXPECT_EQ(AddressValue({"192", "168", "1", "0"}), 0xC0A80100U);
    EXPECT_EQ(QuadOfValue(0xC0A80100U), (TIPQuad{"192", "168", "1", "0"}));
    EXPECT_EQ(JoinQuad({"010", "001", "1", "9"}), "010.001.1.9");
}

TEST(FormatDottedQuad, AgreesWithTheQuadOfEveryOctetValue) {
    char buffer[16];
    for (std::uint32_t octet = 0; octet < 256; ++octet) {
        const std::uint32_t value = octet << 24 | (255 - octet) << 16 | octet << 8 | octet / 3;
        EXPECT_EQ(std::string(buffer, FormatDottedQuad(value, buffer)),
                  JoinQuad(QuadOfValue(value)));
    }
    EXPECT_EQ(std::string(buffer, FormatDottedQuad(0xFFFFFFFFU, buffer)), "255.255.255.255");
}

} // namespace
