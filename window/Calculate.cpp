// Calculate: from the address and the prefix length to every result of the
// window, and the three steps it shares with the derivations.
#include "AddressValue.h"
#include "FloatText.h"
#include "IntegerText.h"
#include "MaskBits.h"
#include "Messages.h"
#include "SubnetCount.h"
#include "Unit1.h"

void TfrmZelvan::ShowAddressType() {
    const TIPQuad address = ReadQuad(AddressFields());
    State.CurrentIPClass = GetIPClass(address);
    State.IPTypeText =
        JoinQuad(address) + "  是 " +
        std::string(IPClassNames.at(static_cast<std::size_t>(State.CurrentIPClass))) + " 类IP地址";
    lblIPtype.SetCaption(State.IPTypeText);
}

TOctetGroups TfrmZelvan::ShowMaskBits(std::string_view maskBits) {
    TOctetGroups groups;
    SplitOctetBits(maskBits, groups);
    const auto fields = MaskFields();
    for (std::size_t i = 0; i < groups.size(); ++i)
        fields[i]->SetText(IntToStr(BinStrToInt(groups[i])));
    return groups;
}

void TfrmZelvan::ShowSubnetSummary(int prefix, const TOctetGroups& maskGroups) {
    const int defaultPrefix = DefaultMaskBits.at(static_cast<std::size_t>(State.CurrentIPClass));
    if (prefix < defaultPrefix) {
        edtsubNet.SetText("0");
        edtSunBN.SetText("0");
        State.MaskKindText = Messages::ShorterMaskKind;
    } else {
        int subnetBits = 0;
        const std::int32_t count = CountSubnets(maskGroups, subnetBits, State.CurrentIPClass);
        edtsubNet.SetText(IntToStr(count));
        edtSunBN.SetText(IntToStr(subnetBits));
        State.MaskKindText =
            prefix == defaultPrefix ? Messages::DefaultMaskKind : Messages::LongerMaskKind;
    }
    lblIPtype.SetCaption(State.IPTypeText + State.MaskKindText);
}

void TfrmZelvan::Button1Click(TObject&) {
    ShowAddressType();

    // The class's default mask shows until the prefix's own mask replaces it,
    // which is what stays visible when the prefix cannot be read.
    if (State.CurrentIPClass != ClassOther) {
        const TNetType* classes[] = {&ClassA, &ClassB, &ClassC};
        WriteQuad(MaskFields(), classes[State.CurrentIPClass - 1]->DefaultMask);
    }

    const int prefix = ReadPrefix();
    const int hostBits = 32 - prefix;
    ShowHostCounts(hostBits);
    const TOctetGroups maskGroups = ShowMaskBits(MaskBitString(prefix));
    ShowSubnetSummary(prefix, maskGroups);

    const auto addressFields = AddressFields();
    const auto maskFields = MaskFields();
    TIPQuad network;
    std::string networkBits;
    for (std::size_t k = 0; k < network.size(); ++k) {
        const std::int32_t addressOctet = StrToInt(addressFields[k]->Text());
        const std::int32_t octet = addressOctet & StrToInt(maskFields[k]->Text());
        network[k] = IntToStr(octet);
        networkBits += IntToBinStr(octet, 8);
    }
    WriteQuad(NetworkFields(), network);

    // First and last address on the whole 32-bit value, so that a /32 network
    // ending in 255 gives x.y.(z+1).0 rather than an octet of 256.
    WriteQuad(FirstFields(), QuadOfValue(AddressValue(network) + 1));

    std::string broadcastBits = networkBits;
    broadcastBits.replace(static_cast<std::size_t>(prefix), static_cast<std::size_t>(hostBits),
                          static_cast<std::size_t>(hostBits), '1');
    TIPQuad broadcast;
    BinStrToQuad(broadcastBits, broadcast);
    WriteQuad(BroadcastFields(), broadcast);
    WriteQuad(LastFields(),
              QuadOfValue(static_cast<std::uint32_t>(BinStrToInt(broadcastBits)) - 1));

    Button8.Click();
}
