/*
 * Checks the results derived from each input, short of a full calculation. A change of the prefix
 * field rewrites the counts, mask, subnet summary and label, but not the addresses. The
 * address-count button turns a wanted number of addresses into host bits, prefix and mask. The
 * mask button turns a mask into the prefix and counts. Each path is also tested for what it
 * refuses and how far it writes before a failure. Some of these paths go through the prefix
 * field's change handler, whose runs the fixture counts in prefixDerivations.
 */
#include "FormFixture.h"
#include "Messages.h"

namespace {

using Derivations = FormFixture;

// The label is the class text followed by one of three mask-kind suffixes: default, shorter or
// longer than the class mask.
const std::string ShorterSuffix(Messages::ShorterMaskKind);
const std::string LongerSuffix(Messages::LongerMaskKind);
const std::string DefaultSuffix(Messages::DefaultMaskKind);
const std::string TypeOfDefault = "192.168.1.0  是 C 类IP地址";

struct PrefixCase {
    const char* name;
    TIPQuad address;
    const char* prefix;
    const char* usable;
    const char* hostBits;
    const char* mask;
    const char* subnets;
    const char* subnetBits;
    std::string label;
};

TEST_F(Derivations, PrefixChangeRewritesCountsMaskAndSummary) {
    // clang-format off
    const PrefixCase cases[] = {
        {"24", {"192", "168", "1", "0"}, "24", "254", "8", "255.255.255.0", "1", "0",
         TypeOfDefault + DefaultSuffix},
        {"0", {"192", "168", "1", "0"}, "0", "4294967294", "32", "0.0.0.0", "0", "0",
         TypeOfDefault + ShorterSuffix},
        {"31", {"192", "168", "1", "0"}, "31", "0", "1", "255.255.255.254", "128", "7",
         TypeOfDefault + LongerSuffix},
        {"32", {"192", "168", "1", "0"}, "32", "-1", "0", "255.255.255.255", "256", "8",
         TypeOfDefault + LongerSuffix},
        {"class other at 32", {"224", "0", "0", "1"}, "32", "-1", "0", "255.255.255.255", "1", "0",
         "224.0.0.1  是 其他 类IP地址" + DefaultSuffix},
        {"class A at 16", {"10", "0", "0", "1"}, "16", "65534", "16", "255.255.0.0", "256", "8",
         "10.0.0.1  是 A 类IP地址" + LongerSuffix},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the same text fires no change, so the prefix is first moved to 20. The case's
        // own prefix then always triggers a derivation.
        form.Edit5.SetText("20"); // so that the case's prefix is a change
        SetAddress(c.address);
        form.Edit5.SetText(c.prefix);
        EXPECT_EQ(form.edtAvaAddr.Text(), c.usable);
        EXPECT_EQ(form.edtHostCount.Text(), c.hostBits);
        EXPECT_EQ(Quad(form.MaskFields()), c.mask);
        EXPECT_EQ(form.edtsubNet.Text(), c.subnets);
        EXPECT_EQ(form.edtSunBN.Text(), c.subnetBits);
        EXPECT_EQ(form.lblIPtype.Caption(), c.label);
        EXPECT_EQ(Quad(form.NetworkFields()), "192.168.1.0") << "addresses stay as calculated";
        EXPECT_EQ(form.ipListView.Row(0)[0], "192.168.1.0");
        EXPECT_TRUE(services.Messages.empty());
    }
}

TEST_F(Derivations, PrefixDerivationRunsOncePerChange) {
    form.Edit5.SetText("24");
    EXPECT_EQ(prefixDerivations, 0) << "the same text fires nothing";
    // Clearing the field and typing two keys gives three changes: "", "2" and "25". Each up-down
    // step is one more change, and stepping back to 25 gives 126 again.
    form.Edit5.SetText("");
    form.Edit5.TypeKey('2');
    form.Edit5.TypeKey('5');
    EXPECT_EQ(prefixDerivations, 3) << "the emptied field, then 2, then 25";
    EXPECT_EQ(form.edtAvaAddr.Text(), "126");
    form.UpDown1.Step(+1);
    EXPECT_EQ(form.Edit5.Text(), "26");
    EXPECT_EQ(prefixDerivations, 4);
    form.UpDown1.Step(-1);
    EXPECT_EQ(form.edtAvaAddr.Text(), "126");
    EXPECT_EQ(prefixDerivations, 5);
}

// 999999 converts as an integer but is refused by the range check, like 33 and -1. The /24 counts
// and mask stay untouched.
TEST_F(Derivations, PrefixOutOfRangeIsRefusedBeforeAnythingIsWritten) {
    for (const char* prefix : {"33", "-1", "999999"}) {
        SCOPED_TRACE(prefix);
        services.Messages.clear();
        form.Edit5.SetText(prefix);
        EXPECT_EQ(services.Messages,
                  (std::vector<TRecordingServices::TMessage>{
                      {std::string(Messages::PrefixOutOfRange), "错误", TMessageIcon::Error}}));
        EXPECT_EQ(form.edtAvaAddr.Text(), "254");
        EXPECT_EQ(form.edtHostCount.Text(), "8");
        EXPECT_EQ(Quad(form.MaskFields()), "255.255.255.0");
    }
}

// The counts and mask for /25 are written before the empty second octet fails the classification.
// The label and subnet count therefore keep their earlier /24 values.
TEST_F(Derivations, EmptyAddressFailsAfterTheCountsAndMaskAreWritten) {
    form.edtIPBit2.SetText("");
    form.Edit5.SetText("25");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ConversionBox("")});
    EXPECT_EQ(form.edtAvaAddr.Text(), "126");
    EXPECT_EQ(Quad(form.MaskFields()), "255.255.255.128");
    EXPECT_EQ(form.lblIPtype.Caption(), TypeOfDefault + DefaultSuffix);
    EXPECT_EQ(form.edtsubNet.Text(), "1");
}

struct CountCase {
    const char* name;
    const char* startPrefix;
    const char* wanted;
    const char* hostBits;
    const char* prefix;
    const char* usable;
    const char* mask;
};

// The shown usable count is recomputed from the new prefix, not copied from the input. 255 and 256
// both give 8 host bits and 254, while 257 needs 9 bits, giving /23 and 510. 0 and 2 give /31 with
// 0 usable, and -1 gives /32.
TEST_F(Derivations, AddressCountGivesHostBitsPrefixAndMask) {
    // clang-format off
    const CountCase cases[] = {
        {"254", "24", "254", "8", "24", "254", "255.255.255.0"},
        {"255 at the same prefix", "24", "255", "8", "24", "254", "255.255.255.0"},
        {"256 from another prefix", "25", "256", "8", "24", "254", "255.255.255.0"},
        {"257", "24", "257", "9", "23", "510", "255.255.254.0"},
        {"100", "24", "100", "7", "25", "126", "255.255.255.128"},
        {"zero", "24", "0", "1", "31", "0", "255.255.255.254"},
        {"two", "24", "2", "1", "31", "0", "255.255.255.254"},
        {"largest 32-bit", "24", "2147483647", "31", "1", "2147483646", "128.0.0.0"},
        {"minus one", "24", "-1", "0", "32", "-1", "255.255.255.255"},
        {"the window's own /0 count", "24", "4294967294", "32", "0", "4294967294", "0.0.0.0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.Edit5.SetText(c.startPrefix);
        form.edtAvaAddr.SetText(c.wanted);
        services.Messages.clear();
        form.Button3.UserClick();
        EXPECT_TRUE(services.Messages.empty());
        EXPECT_EQ(form.edtHostCount.Text(), c.hostBits);
        EXPECT_EQ(form.Edit5.Text(), c.prefix);
        EXPECT_EQ(form.edtAvaAddr.Text(), c.usable);
        EXPECT_EQ(Quad(form.MaskFields()), c.mask);
    }
}

TEST_F(Derivations, AddressCountAtTheSamePrefixStillClassifiesTheCurrentAddress) {
    SetAddress({"10", "0", "0", "0"}); // typed, not calculated
    form.edtAvaAddr.SetText("254");
    form.Button3.UserClick();
    EXPECT_EQ(prefixDerivations, 1);
    EXPECT_EQ(form.lblIPtype.Caption(), "10.0.0.0  是 A 类IP地址" + LongerSuffix);
    EXPECT_EQ(form.edtsubNet.Text(), "65536");
}

// No usable count above that of prefix 0 makes a block of the address space.
const std::string TooManyAddresses = "地址数量太大，最多4294967294个，请重新输入！";

// Every refusal stops before any write or derivation; host bits and prefix keep their /24 values.
// Counts of 4294967295 and above are too many.
TEST_F(Derivations, AddressCountRefusals) {
    struct Case {
        const char* wanted;
        TRecordingServices::TMessage message;
    } const cases[] = {
        {"", {ConversionBox(""), std::string(Messages::ApplicationTitle), TMessageIcon::Error}},
        {"4294967295", {TooManyAddresses, "错误", TMessageIcon::Error}},
        {"4294967296", {TooManyAddresses, "错误", TMessageIcon::Error}},
        {"4294967297", {TooManyAddresses, "错误", TMessageIcon::Error}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        form.edtAvaAddr.SetText(c.wanted);
        services.Messages.clear();
        form.Button3.UserClick();
        EXPECT_EQ(services.Messages, std::vector<TRecordingServices::TMessage>{c.message});
        EXPECT_EQ(form.edtHostCount.Text(), "8");
        EXPECT_EQ(form.Edit5.Text(), "24");
        EXPECT_EQ(prefixDerivations, 0);
    }
}

// The count 100 sets the prefix to 25, which runs the nested derivation. That run shows the
// empty-octet box once, yet the outer handler still writes the prefix and mask.
TEST_F(Derivations, FailureInTheNestedRunIsShownOnceAndTheOuterGoesOn) {
    form.edtIPBit1.SetText("");
    form.edtAvaAddr.SetText("100");
    form.Button3.UserClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ConversionBox("")});
    EXPECT_EQ(form.Edit5.Text(), "25");
    EXPECT_EQ(Quad(form.MaskFields()), "255.255.255.128");
    // The summary uses the class of the last successful classification (C).
    EXPECT_EQ(form.edtsubNet.Text(), "2");
    EXPECT_EQ(form.lblIPtype.Caption(), TypeOfDefault + LongerSuffix);
}

struct MaskCase {
    const char* name;
    const char* startPrefix;
    TIPQuad mask;
    const char* prefix;
    const char* usable;
    const char* hostBits;
    const char* subnets;
    const char* subnetBits;
    const char* shownMask;
};

// Whatever prefix the test starts from, the mask decides the prefix, and the counts are derived
// for the current address. A mask octet of 511 is shown and used as 255.
TEST_F(Derivations, MaskGivesPrefixAndCountsAlwaysForTheCurrentAddress) {
    // clang-format off
    const MaskCase cases[] = {
        {"default at the same prefix", "24", {"255", "255", "255", "0"}, "24", "254", "8", "1", "0",
         "255.255.255.0"},
        {"/25", "24", {"255", "255", "255", "128"}, "25", "126", "7", "2", "1", "255.255.255.128"},
        {"/26 from /20", "20", {"255", "255", "255", "192"}, "26", "62", "6", "4", "2",
         "255.255.255.192"},
        {"/32", "24", {"255", "255", "255", "255"}, "32", "-1", "0", "256", "8", "255.255.255.255"},
        {"/1", "24", {"128", "0", "0", "0"}, "1", "2147483646", "31", "0", "0", "128.0.0.0"},
        {"octet 511 read as 255", "24", {"255", "255", "511", "0"}, "24", "254", "8", "1", "0",
         "255.255.255.0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.Edit5.SetText(c.startPrefix);
        SetQuad(form.MaskFields(), c.mask);
        services.Messages.clear();
        form.Button4.UserClick();
        EXPECT_TRUE(services.Messages.empty());
        EXPECT_EQ(form.Edit5.Text(), c.prefix);
        EXPECT_EQ(form.edtAvaAddr.Text(), c.usable);
        EXPECT_EQ(form.edtHostCount.Text(), c.hostBits);
        EXPECT_EQ(form.edtsubNet.Text(), c.subnets);
        EXPECT_EQ(form.edtSunBN.Text(), c.subnetBits);
        EXPECT_EQ(Quad(form.MaskFields()), c.shownMask);
    }
}

// Each case first recalculates at /24. A refused mask keeps the typed mask fields, prefix and
// usable count, while the subnet count and subnet bits read 0.
TEST_F(Derivations, MaskNotStartingAtTheFirstBitOrInOneRunIsRefused) {
    const TIPQuad masks[] = {{"0", "255", "255", "255"}, {"0", "0", "0", "1"},
                             {"255", "0", "255", "0"},   {"255", "255", "255", "1"},
                             {"0", "0", "0", "0"},       {"256", "0", "0", "0"}};
    for (const auto& mask : masks) {
        SCOPED_TRACE(JoinQuad(mask));
        form.Button1.UserClick();
        SetQuad(form.MaskFields(), mask);
        services.Messages.clear();
        form.Button4.UserClick();
        EXPECT_EQ(services.Messages,
                  (std::vector<TRecordingServices::TMessage>{
                      {std::string(Messages::BadMaskFormat), "错误", TMessageIcon::Error}}));
        EXPECT_EQ(form.edtsubNet.Text(), "0");
        EXPECT_EQ(form.edtSunBN.Text(), "0");
        EXPECT_EQ(form.Edit5.Text(), "24");
        EXPECT_EQ(form.edtAvaAddr.Text(), "254");
        EXPECT_EQ(Quad(form.MaskFields()), JoinQuad(mask));
    }
}

// The empty second mask octet fails its conversion before anything is written, so the subnet count
// stays 1.
TEST_F(Derivations, EmptyMaskFieldWritesNothing) {
    form.edtSubBit2.SetText("");
    form.Button4.UserClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ConversionBox("")});
    EXPECT_EQ(form.edtsubNet.Text(), "1");
}

} // namespace
