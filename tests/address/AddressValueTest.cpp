/*
 * Checks conversions between quads and unsigned 32-bit values, and that the fast dotted-text
 * writer agrees with JoinQuad over QuadOfValue.
 */
#include <gtest/gtest.h>

#include "AddressValue.h"
#include "DottedQuadText.h"

namespace {

TEST(AddressValue, RoundTripsThroughQuads) {
    EXPECT_EQ(AddressValue({"192", "168", "1", "0"}), 0xC0A80100U);
    EXPECT_EQ(QuadOfValue(0xC0A80100U), (TIPQuad{"192", "168", "1", "0"}));
    // JoinQuad keeps each text as given, leading zeros included.
    EXPECT_EQ(JoinQuad({"010", "001", "1", "9"}), "010.001.1.9");
}

TEST(DottedQuadText, AgreesWithTheQuadOfEveryOctetValue) {
    char buffer[16];
    for (std::uint32_t octet = 0; octet < 256; ++octet) {
        // Every byte position sees varied octets; octet 200, for example, gives 200.55.200.66.
        const std::uint32_t value = octet << 24 | (255 - octet) << 16 | octet << 8 | octet / 3;
        EXPECT_EQ(std::string(buffer, DottedQuadText::WriteDottedQuad(value, buffer)),
                  JoinQuad(QuadOfValue(value)));
    }
    EXPECT_EQ(std::string(buffer, DottedQuadText::WriteDottedQuad(0xFFFFFFFFU, buffer)),
              "255.255.255.255");
}

} // namespace
