#include "AddressValue.h"

#include <array>
#include <cstring>

std::uint32_t AddressValue(const TIPQuad& quad) {
    return static_cast<std::uint32_t>(QuadToInt(quad));
}

TIPQuad QuadOfValue(std::uint32_t value) {
    TIPQuad quad;
    BinStrToQuad(IntToBinStr(static_cast<std::int32_t>(value), 32), quad);
    return quad;
}

std::string JoinQuad(const TIPQuad& quad) {
    return quad[0] + "." + quad[1] + "." + quad[2] + "." + quad[3];
}

namespace {

// Each octet's decimal digits followed by a dot, padded to four bytes, so an
// octet is always copied as one four-byte word.
struct OctetText {
    std::array<char, 4> digitsAndDot{};
    std::uint32_t digits = 0;
};

constexpr std::array<OctetText, 256> MakeOctetTexts() {
    std::array<OctetText, 256> texts{};
    for (unsigned value = 0; value < 256; ++value) {
        auto& text = texts[value];
        if (value >= 100)
            text.digitsAndDot[text.digits++] = static_cast<char>('0' + value / 100);
        if (value >= 10)
            text.digitsAndDot[text.digits++] = static_cast<char>('0' + value / 10 % 10);
        text.digitsAndDot[text.digits++] = static_cast<char>('0' + value % 10);
        text.digitsAndDot[text.digits] = '.';
    }
    return texts;
}

constexpr std::array<OctetText, 256> OctetTexts = MakeOctetTexts();

} // namespace

std::size_t FormatDottedQuad(std::uint32_t value, char* out) {
    std::size_t length = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const OctetText& octet = OctetTexts[(value >> shift) & 0xFFU];
        std::memcpy(out + length, octet.digitsAndDot.data(), 4);
        length += octet.digits + 1;
    }
    return length - 1; // no dot after the last octet
}
