#include "SubnetBlocks.h"

#include <array>
#include <cstring>
#include <string>

#include "DottedQuadText.h"

TSubnetBlocks::TSubnetBlocks(std::uint32_t firstNetwork, std::int64_t usableCount)
    : firstNetwork_(firstNetwork),
      blockSize_(static_cast<std::uint32_t>(static_cast<std::uint64_t>(usableCount) + 2)) {}

TSubnetRow TSubnetBlocks::Row(std::uint64_t index) const {
    const auto network =
        static_cast<std::uint32_t>(firstNetwork_ + static_cast<std::uint32_t>(index) * blockSize_);
    const std::uint32_t broadcast = network + blockSize_ - 1;
    return {network, network + 1, broadcast - 1, broadcast};
}

namespace {

// An octet's digits followed by what comes after it in a row (a separator,
// or the row's end), as one eight-byte word, so each is one store.
struct TOctetAndFollower {
    std::array<char, 8> Text{};
    std::uint32_t Length = 0;
};

std::array<TOctetAndFollower, 256> OctetsFollowedBy(std::string_view follower) {
    std::array<TOctetAndFollower, 256> table{};
    for (std::uint32_t octet = 0; octet < table.size(); ++octet) {
        auto& entry = table[octet];
        entry.Length =
            static_cast<std::uint32_t>(DottedQuadText::WriteOctet(octet, entry.Text.data()));
        for (const char c : follower)
            entry.Text[entry.Length++] = c;
    }
    return table;
}

} // namespace

char* TSubnetBlocks::WriteRows(std::uint64_t first, std::uint64_t count, char separator,
                               std::string_view rowEnd, char* out) const {
    // Small blocks keep the four addresses of a row, and many rows, in one
    // /24: the text of its first three octets is made once and copied, and
    // each last octet comes with its separator from a table, made once per
    // format, since rows are written in many small batches.
    thread_local char tablesSeparator = 0;
    thread_local std::string tablesRowEnd;
    thread_local std::array<TOctetAndFollower, 256> beforeSeparator{};
    thread_local std::array<TOctetAndFollower, 256> beforeRowEnd{};
    if (tablesSeparator != separator || tablesRowEnd != rowEnd || beforeRowEnd[0].Length == 0) {
        tablesSeparator = separator;
        tablesRowEnd = rowEnd;
        beforeSeparator = OctetsFollowedBy(std::string_view(&separator, 1));
        beforeRowEnd = OctetsFollowedBy(rowEnd.substr(0, 4));
    }
    // Each address is its /24's text ("a.b.c.", remade when the /24
    // changes) and its last octet with what follows it.
    char prefix[16];
    std::size_t prefixLength = 0;
    std::uint32_t prefixOf = 0xFFFFFFFFU; // no /24 yet
    const auto write = [&](std::uint32_t value, const TOctetAndFollower* table) {
        if (value >> 8 != prefixOf) {
            prefixOf = value >> 8;
            prefixLength = DottedQuadText::WriteFirstThreeOctets(value, prefix);
        }
        std::memcpy(out, prefix, sizeof prefix);
        out += prefixLength;
        const TOctetAndFollower& octet = table[value & 0xFFU];
        std::memcpy(out, octet.Text.data(), octet.Text.size());
        out += octet.Length;
    };

    std::uint32_t network = Row(first).Network;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint32_t broadcast = network + blockSize_ - 1;
        write(network, beforeSeparator.data());
        write(network + 1, beforeSeparator.data());
        write(broadcast - 1, beforeSeparator.data());
        write(broadcast, beforeRowEnd.data());
        network += blockSize_;
    }
    return out;
}
