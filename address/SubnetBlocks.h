#pragma once

#include <cstdint>
#include <string_view>

// Consecutive blocks of equal size from a first network address on, as the
// subnet list shows them. Every sum wraps modulo 2^32, so blocks run on past
// 255.255.255.255 from 0.0.0.0.
struct TSubnetRow {
    std::uint32_t Network;
    std::uint32_t Start;     // network + 1
    std::uint32_t End;       // broadcast - 1
    std::uint32_t Broadcast; // network + usable + 1
};

class TSubnetBlocks {
public:
    // `usableCount` is the usable addresses per block; a block spans it plus
    // the network and the broadcast address. A count of 4294967294 makes one
    // block of the whole address space, -1 a block of one address.
    TSubnetBlocks(std::uint32_t firstNetwork, std::int64_t usableCount);

    TSubnetRow Row(std::uint64_t index) const;

    // Writes `count` rows from `first` on as text: network, start, end and
    // broadcast address joined by `separator`, each row followed by `rowEnd`.
    // `rowEnd` has at most 4 characters. Needs 4 * 16 + 8 + 3 + rowEnd.size()
    // bytes of room per row (texts are copied in whole words, padding
    // included). Returns the end of the text.
    char* WriteRows(std::uint64_t first, std::uint64_t count, char separator,
                    std::string_view rowEnd, char* out) const;

private:
    std::uint32_t firstNetwork_;
    std::uint32_t blockSize_; // usable + 2, modulo 2^32
};
