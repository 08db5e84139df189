#include "IntegerText.h"

#include <limits>
#include <optional>

namespace {

// The number's sign, base and magnitude, or nothing when the text has a form
// the conversion does not accept or more digits than `limit` allows.
struct ParsedInteger {
    bool negative = false;
    bool hexadecimal = false;
    std::uint64_t magnitude = 0;
};

int DigitValue(char c, bool hexadecimal) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hexadecimal && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hexadecimal && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<ParsedInteger> Parse(std::string_view text, std::uint64_t limit) {
    ParsedInteger result;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        result.negative = text[i] == '-';
        ++i;
    }
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        result.hexadecimal = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        result.hexadecimal = true;
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;
    const std::uint64_t base = result.hexadecimal ? 16 : 10;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], result.hexadecimal);
        if (digit < 0)
            return std::nullopt;
        if (result.magnitude > (limit - static_cast<std::uint64_t>(digit)) / base)
            return std::nullopt;
        result.magnitude = result.magnitude * base + static_cast<std::uint64_t>(digit);
    }
    return result;
}

// Shared by both widths: decimal values are range-checked as signed numbers,
// hexadecimal ones may fill every bit and are then read as a signed pattern.
template <typename Signed> Signed ConvertInteger(std::string_view text) {
    using Unsigned = std::make_unsigned_t<Signed>;
    constexpr std::uint64_t allBits = std::numeric_limits<Unsigned>::max();
    constexpr std::uint64_t largestPositive = std::numeric_limits<Signed>::max();

    const auto parsed = Parse(text, allBits);
    if (!parsed)
        throw EConvertError(text);
    if (!parsed->hexadecimal) {
        const std::uint64_t limit = parsed->negative ? largestPositive + 1 : largestPositive;
        if (parsed->magnitude > limit)
            throw EConvertError(text);
    }
    auto pattern = static_cast<Unsigned>(parsed->magnitude);
    if (parsed->negative)
        pattern = static_cast<Unsigned>(Unsigned{0} - pattern);
    return static_cast<Signed>(pattern);
}

} // namespace

namespace {

// Appended piece by piece: GCC 12 misreads `"'" + std::string(...)` at -O3
// as an overlapping copy (-Wrestrict).
std::string ConversionMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a valid integer value";
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view text) : std::runtime_error(ConversionMessage(text)) {}

std::int32_t StrToInt(std::string_view text) {
    return ConvertInteger<std::int32_t>(text);
}

std::int64_t StrToInt64(std::string_view text) {
    return ConvertInteger<std::int64_t>(text);
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}
