// Working backwards: from the prefix length, from a wanted address count and
// from a typed mask to the counts, the mask and the subnet summary.
#include <algorithm>

#include "FloatText.h"
#include "IntegerText.h"
#include "MaskBits.h"
#include "Messages.h"
#include "Unit1.h"

void TfrmZelvan::Button5Click(TObject&) {
    const int prefix = ReadPrefix();
    ShowHostCounts(32 - prefix);
    const TOctetGroups maskGroups = ShowMaskBits(MaskBitString(prefix));
    ShowAddressType();
    ShowSubnetSummary(prefix, maskGroups);
}

namespace {

// The smallest number of host bits whose block of 2^n addresses covers
// `wanted` (at least 1; 0 for a negative count).
int HostBitsFor(std::int64_t wanted) {
    double block = -1.0;
    int hostBits = 0;
    while (block < static_cast<double>(wanted)) {
        ++hostBits;
        block = PowerOfTwo(hostBits);
    }
    return hostBits;
}

// A mask is its ones from the first bit on, then only zeros.
bool IsContiguousMask(const std::string& bits) {
    const auto firstZero = bits.find('0');
    return firstZero != 0 &&
           (firstZero == std::string::npos || bits.find('1', firstZero) == std::string::npos);
}

} // namespace

void TfrmZelvan::Button3Click(TObject&) {
    const int hostBits = HostBitsFor(ReadAddressCount(edtAvaAddr));
    edtHostCount.SetText(IntToStr(hostBits));
    WritePrefix(32 - hostBits);
    const int prefix = ReadPrefix();
    const TOctetGroups maskGroups = ShowMaskBits(MaskBitString(prefix));
    ShowSubnetSummary(prefix, maskGroups);
}

void TfrmZelvan::Button4Click(TObject&) {
    std::string maskBits;
    for (const TEdit* field : MaskFields())
        maskBits += IntToBinStr(StrToInt(field->Text()), 8);
    edtsubNet.SetText("0");
    edtSunBN.SetText("0");
    if (!IsContiguousMask(maskBits))
        Refuse(Messages::BadMaskFormat, Messages::ErrorTitle, TMessageIcon::Error);
    const auto zeros = static_cast<int>(std::count(maskBits.begin(), maskBits.end(), '0'));
    WritePrefix(32 - zeros);
    ShowHostCounts(zeros);
}
