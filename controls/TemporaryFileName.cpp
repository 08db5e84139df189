/*
 * Builds hidden temporary file names of the form ".<target>.<suffix>", cutting the target part so
 * the whole name fits in 255 bytes, and makes the six random letters and digits that serve as
 * suffixes.
 */
#include "TemporaryFileName.h"

#include <random>
#include <string_view>

namespace {

constexpr std::size_t LongestFileName = 255;

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

std::string TemporaryFileName(const std::string& targetName, const std::string& uniqueSuffix) {
    const std::size_t room = LongestFileName - 2 - uniqueSuffix.size(); // the two dots
    std::size_t kept = std::min(targetName.size(), room);
    // kept is the index of the first byte left out; while that byte continues a UTF-8 character,
    // step back so the whole character is dropped rather than split.
    while (kept > 0 && kept < targetName.size() && IsUtf8Continuation(targetName[kept]))
        --kept;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "." + text.
    std::string name;
    name.reserve(kept + 2 + uniqueSuffix.size());
    name += '.';
    name.append(targetName, 0, kept);
    name += '.';
    name += uniqueSuffix;
    return name;
}

std::string RandomFileSuffix() {
    constexpr std::string_view alphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One generator per thread, seeded once from random_device.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string suffix(6, ' ');
    for (char& c : suffix)
        c = alphabet[pick(generator)];
    return suffix;
}
