// Reading numbers from the window's fields and writing results back, with the
// range checks every operation shares.
#include "FloatText.h"
#include "IntegerText.h"
#include "Messages.h"
#include "Unit1.h"

namespace {

constexpr int LongestPrefix = 32;
// The usable addresses of prefix 0, the largest count the window writes: a
// larger one makes no block of the address space.
constexpr std::int64_t LargestAddressCount = 4294967294;
constexpr std::int32_t LargestRowCount = 16777216; // every /32 of a class A network

} // namespace

void TfrmZelvan::Refuse(std::string_view text, std::string_view title, TMessageIcon icon) {
    Services().ShowMessageBox(std::string(text), std::string(title), icon);
    throw EAbort();
}

int TfrmZelvan::ReadPrefix() {
    const std::int32_t prefix = StrToInt(Edit5.Text());
    // A mask has exactly 32 bits: any other prefix would build a longer or
    // shorter mask than the four octets can hold.
    if (prefix < 0 || prefix > LongestPrefix)
        Refuse(Messages::PrefixOutOfRange, Messages::ErrorTitle, TMessageIcon::Error);
    return prefix;
}

std::int64_t TfrmZelvan::ReadAddressCount(const TEdit& field) {
    const std::int64_t count = StrToInt64(field.Text());
    if (count > LargestAddressCount)
        Refuse(Messages::AddressCountTooLarge, Messages::ErrorTitle, TMessageIcon::Error);
    return count;
}

std::int32_t TfrmZelvan::ReadRowCount() {
    const std::int32_t rows = StrToInt(edtSubCount.Text());
    if (rows > LargestRowCount)
        Refuse(Messages::TooManyRows, Messages::NoticeTitle, TMessageIcon::Warning);
    return rows;
}

TIPQuad TfrmZelvan::ReadQuad(const std::array<TEdit*, 4>& fields) {
    TIPQuad quad;
    for (std::size_t i = 0; i < fields.size(); ++i)
        quad[i] = fields[i]->Text();
    return quad;
}

void TfrmZelvan::WriteQuad(const std::array<TEdit*, 4>& fields, const TIPQuad& quad) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->SetText(quad[i]);
}

void TfrmZelvan::ShowHostCounts(int hostBits) {
    edtAvaAddr.SetText(FloatToStr(PowerOfTwo(hostBits) - 2));
    edtHostCount.SetText(IntToStr(hostBits));
}

void TfrmZelvan::WritePrefix(int prefix) {
    const std::string text = IntToStr(prefix);
    if (Edit5.Text() == text) {
        // The change event would not fire; run the derivation as it would,
        // so the result never depends on the prefix the field held before.
        dispatch_.Deliver([this] { Edit5Change(Edit5); });
        return;
    }
    Edit5.SetText(text);
}
