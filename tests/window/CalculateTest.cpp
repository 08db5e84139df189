/*
 * Drives the Calculate button on the fixture's form and checks what it writes. A table of address
 * and prefix cases checks every output field, from the class label through the counts and mask to
 * the network, first, last and broadcast addresses, plus the first list row. Further tests cover
 * three things: prefix 0, whose every row is the whole address space; the two failure points,
 * where an empty octet stops before any write and a bad prefix stops after the label and default
 * mask; and a repeated click reproducing the same output. Calculate itself never triggers the
 * prefix derivation.
 */
#include "FormFixture.h"
#include "Messages.h"

namespace {

using Calculate = FormFixture;

struct Result {
    const char* name;
    TIPQuad address;
    const char* prefix;
    const char* label;
    const char* usable;
    const char* hostBits;
    const char* mask;
    const char* subnets;
    const char* subnetBits;
    const char* network;
    const char* first;
    const char* last;
    const char* broadcast;
};

// clang-format off
const Result results[] = {
    {"default", {"192", "168", "1", "0"}, "24", "192.168.1.0  是 C 类IP地址  缺省子网掩码", "254", "8",
     "255.255.255.0", "1", "0", "192.168.1.0", "192.168.1.1", "192.168.1.254", "192.168.1.255"},
    {"longer than class C", {"192", "168", "1", "77"}, "26",
     "192.168.1.77  是 C 类IP地址  变长子网掩码-掩码变长(将一个网段拆成多个子网)", "62", "6",
     "255.255.255.192", "4", "2", "192.168.1.64", "192.168.1.65", "192.168.1.126", "192.168.1.127"},
    {"shorter than class B", {"172", "16", "5", "4"}, "12",
     "172.16.5.4  是 B 类IP地址 变长子网掩码-掩码变短(将一个网段容纳的主机数量增加)", "1048574",
     "20", "255.240.0.0", "0", "0", "172.16.0.0", "172.16.0.1", "172.31.255.254",
     "172.31.255.255"},
    {"class A default", {"10", "1", "2", "3"}, "8", "10.1.2.3  是 A 类IP地址  缺省子网掩码",
     "16777214", "24", "255.0.0.0", "1", "0", "10.0.0.0", "10.0.0.1", "10.255.255.254",
     "10.255.255.255"},
    {"class C with /8", {"192", "168", "1", "0"}, "8", nullptr, "16777214", "24", "255.0.0.0", "0",
     "0", "192.0.0.0", "192.0.0.1", "192.255.255.254", "192.255.255.255"},
    {"/31", {"192", "168", "1", "0"}, "31", nullptr, "0", "1", "255.255.255.254", "128", "7",
     "192.168.1.0", "192.168.1.1", "192.168.1.0", "192.168.1.1"},
    {"/32 borrows into octet 3", {"192", "168", "1", "0"}, "32", nullptr, "-1", "0",
     "255.255.255.255", "256", "8", "192.168.1.0", "192.168.1.1", "192.168.0.255", "192.168.1.0"},
    {"/32 carries into octet 3", {"192", "168", "1", "255"}, "32", nullptr, "-1", "0",
     "255.255.255.255", "256", "8", "192.168.1.255", "192.168.2.0", "192.168.1.254",
     "192.168.1.255"},
    {"/0", {"192", "168", "1", "0"}, "0", nullptr, "4294967294", "32", "0.0.0.0", "0", "0",
     "0.0.0.0", "0.0.0.1", "255.255.255.254", "255.255.255.255"},
    {"octet above 255", {"300", "1", "1", "1"}, "24",
     "300.1.1.1  是 A 类IP地址  变长子网掩码-掩码变长(将一个网段拆成多个子网)", "254", "8",
     "255.255.255.0", "65536", "16", "44.1.1.0", "44.1.1.1", "44.1.1.254", "44.1.1.255"},
    {"class other from 999", {"999", "1", "1", "1"}, "24",
     "999.1.1.1  是 其他 类IP地址 变长子网掩码-掩码变短(将一个网段容纳的主机数量增加)", "254", "8",
     "255.255.255.0", "0", "0", "231.1.1.0", "231.1.1.1", "231.1.1.254", "231.1.1.255"},
    {"leading zeros", {"010", "001", "1", "9"}, "24", nullptr, "254", "8", "255.255.255.0", "65536",
     "16", "10.1.1.0", "10.1.1.1", "10.1.1.254", "10.1.1.255"},
    {"first usable of class B is other", {"128", "0", "0", "0"}, "16",
     "128.0.0.0  是 其他 类IP地址 变长子网掩码-掩码变短(将一个网段容纳的主机数量增加)", "65534",
     "16", "255.255.0.0", "0", "0", "128.0.0.0", "128.0.0.1", "128.0.255.254", "128.0.255.255"},
    {"class other /32", {"224", "0", "0", "1"}, "32",
     "224.0.0.1  是 其他 类IP地址  缺省子网掩码", "-1", "0", "255.255.255.255", "1", "0",
     "224.0.0.1", "224.0.0.2", "224.0.0.0", "224.0.0.1"},
};
// clang-format on

TEST_F(Calculate, WritesEveryResultForTheAddressAndPrefix) {
    // Every case reuses the same form, so each one sets the address and prefix fully before
    // clicking.
    for (const auto& c : results) {
        SCOPED_TRACE(c.name);
        SetAddress(c.address);
        form.Edit5.SetText(c.prefix);
        form.Button1.UserClick();
        // Not every case fixes the classification text, so those cases check only the numbers.
        if (c.label) {
            EXPECT_EQ(form.lblIPtype.Caption(), c.label);
        }
        EXPECT_EQ(form.edtAvaAddr.Text(), c.usable);
        EXPECT_EQ(form.edtHostCount.Text(), c.hostBits);
        EXPECT_EQ(Quad(form.MaskFields()), c.mask);
        EXPECT_EQ(form.edtsubNet.Text(), c.subnets);
        EXPECT_EQ(form.edtSunBN.Text(), c.subnetBits);
        EXPECT_EQ(Quad(form.NetworkFields()), c.network);
        EXPECT_EQ(Quad(form.FirstFields()), c.first);
        EXPECT_EQ(Quad(form.LastFields()), c.last);
        EXPECT_EQ(Quad(form.BroadcastFields()), c.broadcast);
        // A successful calculation shows no message box at all.
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        // The first list row is the first block's network, first, last and broadcast addresses
        // joined by single spaces.
        EXPECT_EQ(Rows().front(),
                  std::string(c.network) + " " + c.first + " " + c.last + " " + c.broadcast);
    }
}

TEST_F(Calculate, RunsNoPrefixDerivation) {
    form.Button1.UserClick();
    // A click with the prefix field unchanged leaves the fixture's derivation counter at zero.
    EXPECT_EQ(prefixDerivations, 0);
}

// With prefix 0 every block spans the whole address space, so all ten rows are identical.
TEST_F(Calculate, PrefixZeroListsTheWholeAddressSpace) {
    form.Edit5.SetText("0");
    form.Button1.UserClick();
    EXPECT_TRUE(services.Messages.empty());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows[0], "0.0.0.0 0.0.0.1 255.255.255.254 255.255.255.255");
    EXPECT_EQ(rows[9], rows[0]);
}

TEST_F(Calculate, EmptyOctetFailsBeforeAnythingIsWritten) {
    form.edtIPBit3.SetText("");
    form.Edit5.SetText("26");
    services.Messages.clear();
    const std::string label = form.lblIPtype.Caption();
    form.Button1.UserClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ConversionBox("")});
    EXPECT_EQ(form.lblIPtype.Caption(), label);
    EXPECT_EQ(Quad(form.NetworkFields()), "192.168.1.0");
    EXPECT_EQ(form.ipListView.Row(1)[0], "192.168.2.0");
}

// Both a conversion failure and a range failure stop Calculate after the class label and default
// mask are written. A class other address keeps the mask fields as they were.
TEST_F(Calculate, BadPrefixEndsAfterTheClassificationAndDefaultMask) {
    const std::string title(Messages::ApplicationTitle);
    const std::string outOfRange = "掩码位必须是0到32之间的整数，请重新输入！";
    struct Case {
        const char* name;
        TIPQuad address;
        const char* prefix;
        TRecordingServices::TMessage message;
        const char* label;
        const char* mask; // the class's default mask, or the typed one for class other
    } const cases[] = {
        {"empty",
         {"192", "168", "1", "0"},
         "",
         {ConversionBox(""), title, TMessageIcon::Error},
         "192.168.1.0  是 C 类IP地址",
         "255.255.255.0"},
        {"beyond 32 bits",
         {"192", "168", "1", "0"},
         "2147483648",
         {ConversionBox("2147483648"), title, TMessageIcon::Error},
         "192.168.1.0  是 C 类IP地址",
         "255.255.255.0"},
        {"33",
         {"10", "1", "1", "1"},
         "33",
         {outOfRange, "错误", TMessageIcon::Error},
         "10.1.1.1  是 A 类IP地址",
         "255.0.0.0"},
        {"negative",
         {"172", "16", "0", "1"},
         "-1",
         {outOfRange, "错误", TMessageIcon::Error},
         "172.16.0.1  是 B 类IP地址",
         "255.255.0.0"},
        {"class other keeps the mask fields",
         {"999", "1", "1", "1"},
         "",
         {ConversionBox(""), title, TMessageIcon::Error},
         "999.1.1.1  是 其他 类IP地址",
         "255.255.255.128"},
    };
    // The mask fields and usable count are preset as markers to show where Calculate stops.
    // Messages are cleared after the prefix is set, because setting it runs the derivation, which
    // may show its own box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A pasted prefix runs the derivation first; only Calculate's own boxes count here.
        SetAddress(c.address);
        form.Edit5.SetText(c.prefix);
        SetQuad(form.MaskFields(), {"255", "255", "255", "128"});
        form.edtAvaAddr.SetText("126");
        services.Messages.clear();
        // Exactly one box per case. 2147483648 fails as a conversion rather than as a range check,
        // while 33 and -1 convert and are refused by the range check.
        form.Button1.UserClick();
        EXPECT_EQ(services.Messages, std::vector<TRecordingServices::TMessage>{c.message});
        EXPECT_EQ(form.lblIPtype.Caption(), c.label);
        EXPECT_EQ(Quad(form.MaskFields()), c.mask);
        EXPECT_EQ(form.edtAvaAddr.Text(), "126") << "nothing after the prefix is written";
    }
}

// A second click with nothing changed must give identical rows and label, so no state from one run
// feeds the next.
TEST_F(Calculate, IsRepeatable) {
    SetAddress({"10", "20", "30", "40"});
    form.Edit5.SetText("27");
    form.Button1.UserClick();
    const auto first = Rows();
    const std::string label = form.lblIPtype.Caption();
    form.Button1.UserClick();
    EXPECT_EQ(Rows(), first);
    EXPECT_EQ(form.lblIPtype.Caption(), label);
}

} // namespace
