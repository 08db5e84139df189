/*
 * Checks TSubnetBlocks, which lays out consecutive equal blocks from a first network address, each
 * the usable count plus two addresses long. Row gives one block's network, first host, last host
 * and broadcast, and WriteRows writes many rows as text. Expected values come from separate plain
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <string>

#include "AddressValue.h"
#include "SubnetBlocks.h"

namespace {

// Each row becomes "network start end broadcast" through the quad helpers, independent of
// WriteRows.
std::vector<std::string> Rows(std::uint32_t first, std::int64_t usable, int count) {
    const TSubnetBlocks blocks(first, usable);
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        const auto row = blocks.Row(static_cast<std::uint64_t>(i));
        rows.push_back(JoinQuad(QuadOfValue(row.Network)) + " " + JoinQuad(QuadOfValue(row.Start)) +
                       " " + JoinQuad(QuadOfValue(row.End)) + " " +
                       JoinQuad(QuadOfValue(row.Broadcast)));
    }
    return rows;
}

TEST(SubnetBlocks, LaysOutConsecutiveBlocks) {
    struct Case {
        const char* name;
        std::uint32_t first;
        std::int64_t usable;
        std::vector<std::string> rows;
    } const cases[] = {
        {"/24",
         0xC0A80100U,
         254,
         {"192.168.1.0 192.168.1.1 192.168.1.254 192.168.1.255",
          "192.168.2.0 192.168.2.1 192.168.2.254 192.168.2.255"}},
        {"/31 carries into the next octet",
         0x0A0000FEU,
         0,
         {"10.0.0.254 10.0.0.255 10.0.0.254 10.0.0.255", "10.0.1.0 10.0.1.1 10.0.1.0 10.0.1.1"}},
        {"/32 carries past 255",
         0xC0A801FFU,
         -1,
         {"192.168.1.255 192.168.2.0 192.168.1.254 192.168.1.255",
          "192.168.2.0 192.168.2.1 192.168.1.255 192.168.2.0"}},
        {"/1 wraps to zero",
         0x80000000U,
         2147483646,
         {"128.0.0.0 128.0.0.1 255.255.255.254 255.255.255.255",
          "0.0.0.0 0.0.0.1 127.255.255.254 127.255.255.255"}},
        {"/0 is one block of everything",
         0,
         4294967294LL,
         {"0.0.0.0 0.0.0.1 255.255.255.254 255.255.255.255",
          "0.0.0.0 0.0.0.1 255.255.255.254 255.255.255.255"}},
        {"wanted count 5 gives blocks of 7",
         0xC0A80100U,
         5,
         {"192.168.1.0 192.168.1.1 192.168.1.5 192.168.1.6",
          "192.168.1.7 192.168.1.8 192.168.1.12 192.168.1.13"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rows(c.first, c.usable, 2), c.rows);
    }
}

// Dotted text with nothing shared with the writer under test.
std::string PlainQuad(std::uint32_t value) {
    return std::to_string(value >> 24) + "." + std::to_string((value >> 16) & 255) + "." +
           std::to_string((value >> 8) & 255) + "." + std::to_string(value & 255);
}

// The text writer makes the same rows as plain arithmetic, from any first
// row, for blocks inside one /24, across /24s, unaligned and wrapping.
TEST(SubnetBlocks, WritesRowsAsText) {
    struct Case {
        const char* name;
        std::uint32_t first;
        std::int64_t usable;
    } const cases[] = {
        {"/30 across /24s", 0x0A0000F0U, 2},
        {"/24", 0xC0A80100U, 254},
        {"/31", 0x0A0000FEU, 0},
        {"/32 past 255", 0xC0A801FCU, -1},
        {"/1 wraps", 0x80000000U, 2147483646},
        {"/0", 0, 4294967294LL},
        {"blocks of 7 straddle /24s", 0xC0A801F0U, 5},
        {"wraps past the top", 0xFFFFFFF8U, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TSubnetBlocks blocks(c.first, c.usable);
        // The block size is cut to 32 bits: for /0, 4294967294 + 2 becomes 0, so every network is
        // 0 and the broadcast 0 - 1 wraps to 255.255.255.255. For usable -1, the sum wraps to a
        // block of 1.
        const auto block = static_cast<std::uint32_t>(static_cast<std::uint64_t>(c.usable) + 2);
        // Starting at rows 0 and 3 checks WriteRows from a later first row.
        for (const std::uint64_t firstRow : {0U, 3U}) {
            constexpr std::uint64_t Count = 70;
            std::string expected;
            for (std::uint64_t i = firstRow; i < firstRow + Count; ++i) {
                // Unsigned 32-bit arithmetic wraps past the top, which is what the wrapping cases
                // expect.
                const std::uint32_t network = c.first + static_cast<std::uint32_t>(i) * block;
                const std::uint32_t broadcast = network + block - 1;
                expected += PlainQuad(network) + "|" + PlainQuad(network + 1) + "|" +
                            PlainQuad(broadcast - 1) + "|" + PlainQuad(broadcast) + "\r\n";
            }
            // The buffer is larger than 70 rows can need (each row is at most 65 bytes) and is cut
            // back to the end pointer that WriteRows returns.
            std::string text(Count * (4 * 16 + 8 + 3 + 2), '\0');
            const char* end = blocks.WriteRows(firstRow, Count, '|', "\r\n", text.data());
            text.resize(static_cast<std::size_t>(end - text.data()));
            EXPECT_EQ(text, expected);
        }
    }
}

} // namespace
