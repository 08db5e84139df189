// From a wanted number of subnets to the shortest prefix of the address's
// class that gives at least that many, then the full calculation and one list
// row per subnet.
#include <optional>

#include "IntegerText.h"
#include "MaskBits.h"
#include "Messages.h"
#include "SubnetCount.h"
#include "Unit1.h"

namespace {

// How far beyond the class's default prefix the search looks: up to 256 subnets.
constexpr int SearchedSubnetBits = 8;

} // namespace

void TfrmZelvan::Button6Click(TObject&) {
    ShowAddressType();
    const int addressClass = State.CurrentIPClass;
    if (addressClass == ClassOther)
        Refuse(Messages::NoClassForSubnets, Messages::NoticeTitle, TMessageIcon::Information);

    const int defaultPrefix = DefaultMaskBits.at(static_cast<std::size_t>(addressClass));
    std::optional<int> chosen;
    for (int prefix = defaultPrefix; prefix <= defaultPrefix + SearchedSubnetBits; ++prefix) {
        TOctetGroups maskGroups;
        SplitOctetBits(MaskBitString(prefix), maskGroups);
        const std::int32_t wanted = StrToInt(edtSetsubNet.Text());
        int subnetBits = 0;
        if (CountSubnets(maskGroups, subnetBits, addressClass) >= wanted) {
            chosen = prefix;
            break;
        }
    }
    if (!chosen)
        Refuse(Messages::NoSubnetFits, Messages::NoticeTitle, TMessageIcon::Warning);

    ShowMaskBits(MaskBitString(*chosen));
    Edit5.SetText(IntToStr(*chosen));
    Button1.Click();

    TIPQuad network = ReadQuad(NetworkFields());
    const std::int64_t usableCount = ReadAddressCount(edtAvaAddr);
    const std::int32_t rowCount = StrToInt(edtsubNet.Text());
    FillSubnetList(rowCount, network, usableCount);
}
