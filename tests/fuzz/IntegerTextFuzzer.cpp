// Checks both text-to-integer conversions against a plain reference that
// reads the same forms with saturating 128-bit arithmetic.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "IntegerText.h"

namespace {

// Result of the reference parse: the flag records a hexadecimal form, because such text is judged
// as a bit pattern of the unsigned type rather than as a signed range.
struct Reference {
    bool hexadecimal = false;
    __int128 value = 0; // signed, saturated far beyond any accepted range
};

std::optional<Reference> ReferenceParse(std::string_view text) {
    // 2^80 is far above any 64-bit magnitude, so clamping never changes whether a value fits. It
    // also keeps the multiply below from overflowing: at most 2^80 * 16 + 15 before the next
    // clamp.
    constexpr __int128 saturated = static_cast<__int128>(1) << 80;
    std::size_t i = 0;
    // Only leading spaces and tabs are skipped; trailing whitespace reaches the digit loop and
    // rejects the text.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    Reference result;
    // The sign comes before the prefix, so "-$10" is hexadecimal. substr at i == size() yields an
    // empty view, and i never exceeds size() here.
    if (text.substr(i, 1) == "$" || text.substr(i, 1) == "x" || text.substr(i, 1) == "X") {
        result.hexadecimal = true;
        i += 1;
    } else if (text.substr(i, 2) == "0x" || text.substr(i, 2) == "0X") {
        result.hexadecimal = true;
        i += 2;
    }
    // Nothing left after the sign and prefix, as in "", "-" or "0x", is rejected. A lone "0" is
    // not "0x", so it parses as decimal zero.
    if (i == text.size())
        return std::nullopt;
    const std::string_view digits = result.hexadecimal ? "0123456789abcdef" : "0123456789";
    for (; i < text.size(); ++i) {
        char c = text[i];
        // Upper-case hex letters are folded. In decimal the folded letter is still missing from
        // digits, so "1A" is rejected the same way.
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
        const auto digit = digits.find(c);
        if (digit == std::string_view::npos)
            return std::nullopt;
        result.value =
            result.value * static_cast<__int128>(digits.size()) + static_cast<__int128>(digit);
        if (result.value > saturated)
            result.value = saturated;
    }
    if (negative)
        result.value = -result.value;
    return result;
}

// Decimal text must lie in Signed's range. Hexadecimal text needs only its magnitude to fit
// Unsigned; the pattern then wraps. For int32_t, "$FFFFFFFF" gives -1, "-$1" also gives -1, and
// "-$80000000" gives INT32_MIN.
template <typename Signed> std::optional<Signed> Expected(const std::optional<Reference>& parsed) {
    using Unsigned = std::make_unsigned_t<Signed>;
    if (!parsed)
        return std::nullopt;
    const __int128 value = parsed->value;
    if (!parsed->hexadecimal) {
        if (value < std::numeric_limits<Signed>::min() ||
            value > std::numeric_limits<Signed>::max())
            return std::nullopt;
        return static_cast<Signed>(value);
    }
    const __int128 magnitude = value < 0 ? -value : value;
    if (magnitude > static_cast<__int128>(std::numeric_limits<Unsigned>::max()))
        return std::nullopt;
    auto pattern = static_cast<Unsigned>(magnitude);
    if (value < 0)
        pattern = static_cast<Unsigned>(Unsigned{0} - pattern);
    return static_cast<Signed>(pattern);
}

template <typename Signed, typename Convert>
void Check(std::string_view text, const std::optional<Reference>& parsed, Convert convert) {
    // A returned value must match an accepted reference. A thrown EConvertError must match a
    // rejected reference and carry exactly this message. An exception of any other type is not
    // caught here.
    const std::optional<Signed> expected = Expected<Signed>(parsed);
    try {
        const Signed actual = convert(text);
        if (!expected || *expected != actual)
            std::abort();
    } catch (const EConvertError& failure) {
        // what() ends at the first NUL the text may hold.
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        if (expected || std::string(failure.what()) != message.c_str())
            std::abort();
    }
}

} // namespace

// The bytes may hold NULs and any characters. They are parsed once by the reference, and the same
// text is checked against both the 32-bit and the 64-bit conversion.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ReferenceParse(text);
    Check<std::int32_t>(text, parsed, [](std::string_view t) { return StrToInt(t); });
    Check<std::int64_t>(text, parsed, [](std::string_view t) { return StrToInt64(t); });
    return 0;
}
