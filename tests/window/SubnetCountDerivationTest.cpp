/*
 * Tests Button6, which takes a wanted subnet count from edtSetsubNet and derives the prefix from
 * the address class. It then rewrites the prefix, mask, subnet and usable counts and refills the
 * list with one row per subnet. Refusals must change only the type label. A failure inside
 * Calculate stops the run after the derived fields are written but before the list is refilled.
 */
#include "FormFixture.h"
#include "Messages.h"

namespace {

using SubnetCountDerivation = FormFixture;

TEST_F(SubnetCountDerivation, ChoosesTheShortestFittingPrefixAndListsEverySubnet) {
    // clang-format off
    struct Case {
        const char* name;
        TIPQuad address;
        const char* wanted;
        const char* prefix;
        const char* mask;
        const char* subnets;
        const char* usable;
        std::uint64_t rows;
        const char* lastNetwork;
    } const cases[] = {
        {"none wanted", {"192", "168", "1", "0"}, "0", "24", "255.255.255.0", "1", "254", 1,
         "192.168.1.0"},
        {"one", {"192", "168", "1", "0"}, "1", "24", "255.255.255.0", "1", "254", 1, "192.168.1.0"},
        {"negative", {"192", "168", "1", "0"}, "-3", "24", "255.255.255.0", "1", "254", 1,
         "192.168.1.0"},
        {"two", {"192", "168", "1", "0"}, "2", "25", "255.255.255.128", "2", "126", 2,
         "192.168.1.128"},
        {"three", {"192", "168", "1", "0"}, "3", "26", "255.255.255.192", "4", "62", 4,
         "192.168.1.192"},
        {"hundred", {"192", "168", "1", "0"}, "100", "31", "255.255.255.254", "128", "0", 128,
         "192.168.1.254"},
        {"256", {"192", "168", "1", "0"}, "256", "32", "255.255.255.255", "256", "-1", 256,
         "192.168.1.255"},
        {"class B", {"172", "16", "0", "0"}, "16", "20", "255.255.240.0", "16", "4094", 16,
         "172.16.240.0"},
        {"class A", {"10", "0", "0", "0"}, "200", "16", "255.255.0.0", "256", "65534", 256,
         "10.255.0.0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The address changes every iteration, so each case derives from its own class.
        SetAddress(c.address);
        form.edtSetsubNet.SetText(c.wanted);
        services.Messages.clear();
        form.Button6.UserClick();
        EXPECT_TRUE(services.Messages.empty());
        EXPECT_EQ(form.Edit5.Text(), c.prefix);
        EXPECT_EQ(Quad(form.MaskFields()), c.mask);
        EXPECT_EQ(form.edtsubNet.Text(), c.subnets);
        EXPECT_EQ(form.edtAvaAddr.Text(), c.usable);
        // The list holds one row per derived subnet, and its last network is the last subnet.
        ASSERT_EQ(form.ipListView.RowCount(), c.rows);
        EXPECT_EQ(form.ipListView.Row(c.rows - 1)[0], c.lastNetwork);
        // The wanted count is left as typed, not replaced by the rounded-up count.
        EXPECT_EQ(form.edtSetsubNet.Text(), c.wanted);
    }
}

TEST_F(SubnetCountDerivation, RefusalsLeaveOnlyTheTypeLabelChanged) {
    struct Case {
        const char* name;
        TIPQuad address;
        const char* wanted;
        TRecordingServices::TMessage message;
        const char* label;
    } const cases[] = {
        {"too many for class C",
         {"192", "168", "1", "0"},
         "257",
         {std::string(Messages::NoSubnetFits), "提示", TMessageIcon::Warning},
         "192.168.1.0  是 C 类IP地址"},
        {"too many for class A",
         {"10", "0", "0", "0"},
         "300",
         {std::string(Messages::NoSubnetFits), "提示", TMessageIcon::Warning},
         "10.0.0.0  是 A 类IP地址"},
        {"class other",
         {"224", "0", "0", "1"},
         "4",
         {std::string(Messages::NoClassForSubnets), "提示", TMessageIcon::Information},
         "224.0.0.1  是 其他 类IP地址"},
        {"empty count",
         {"192", "168", "1", "0"},
         "",
         {ConversionBox(""), std::string(Messages::ApplicationTitle), TMessageIcon::Error},
         "192.168.1.0  是 C 类IP地址"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetAddress(c.address);
        form.edtSetsubNet.SetText(c.wanted);
        services.Messages.clear();
        form.Button6.UserClick();
        EXPECT_EQ(services.Messages, std::vector<TRecordingServices::TMessage>{c.message});
        EXPECT_EQ(form.lblIPtype.Caption(), c.label);
        EXPECT_EQ(form.Edit5.Text(), "24");
        EXPECT_EQ(Quad(form.MaskFields()), "255.255.255.0");
        EXPECT_EQ(form.ipListView.RowCount(), 10U);
    }
}

TEST_F(SubnetCountDerivation, FailureInCalculateEndsItBeforeTheListIsRefilled) {
    form.edtSubCount.SetText("");
    form.edtSetsubNet.SetText("4");
    services.Messages.clear();
    form.Button6.UserClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ConversionBox("")});
    EXPECT_EQ(Quad(form.BroadcastFields()), "192.168.1.63");
    EXPECT_EQ(form.ipListView.RowCount(), 10U);
}

} // namespace
