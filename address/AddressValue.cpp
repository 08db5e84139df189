#include "AddressValue.h"

#include <array>
#include <cstring>

std::uint32_t AddressValue(const TIPQuad& quad) { return static_cast<std::uint32_t>(QuadToInt(quad)); }

TIPQuad QuadOfValue(std::uint32_t value) {
    TIPQuad quad;
    BinStrToQuad(IntToBinStr(static_cast<std::int32_t>(value), 32), quad);
    return quad;
}

std::string JoinQuad(const TIPQuad& quad) {
    return quad[0] + "." + quad[1] + "." + quad[2] + "." + quad[3];
}

namespace {

struct OctetText {
    std::array<char, 4> digits{};
    std::uint8_t length = 0;
};

constexpr std::array<OctetText, 256> MakeOctetTexts() {
    std::array<OctetText, 256> texts{};
    for (unsigned value = 0; value < 256; ++value) {
        auto& text = texts[value];
        if (value >= 100)
            text.digits[text.length++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            text.digits[text.length++] = static_cast<char>('0' + value / 10 % 10);
        text.digits[text.length++] = static_cast<char>('0' + value % 10);
    }
    return texts;
}

constexpr std::array<OctetText, 256> OctetTexts = MakeOctetTexts();

} // namespace

std::size_t FormatDottedQuad(std::uint32_t value, char* out) {
    std::size_t length = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto& octet = OctetTexts[(value >> shift) & 0xFFU];
        std::memcpy(out + length, octet.digits.data(), 4);
        length += octet.length;
        if (shift > 0)
            out[length++] = '.';
    }
    return length;
}
