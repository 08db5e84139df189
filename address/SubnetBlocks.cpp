#include "SubnetBlocks.h"

TSubnetBlocks::TSubnetBlocks(std::uint32_t firstNetwork, std::int64_t usableCount)
    : firstNetwork_(firstNetwork),
      blockSize_(static_cast<std::uint32_t>(static_cast<std::uint64_t>(usableCount) + 2)) {}

TSubnetRow TSubnetBlocks::Row(std::uint64_t index) const {
    const auto network =
        static_cast<std::uint32_t>(firstNetwork_ + static_cast<std::uint32_t>(index) * blockSize_);
    const std::uint32_t broadcast = network + blockSize_ - 1;
    return {network, network + 1, broadcast - 1, broadcast};
}
