#include "FormFixture.h"
#include "Messages.h"

namespace {

using SubnetList = FormFixture;

std::vector<std::string> Networks(const std::vector<std::string>& rows) {
    std::vector<std::string> networks;
    networks.reserve(rows.size());
    // The network column is everything before the first space of a row.
    for (const auto& row : rows)
        networks.push_back(row.substr(0, row.find(' ')));
    return networks;
}

TEST_F(SubnetList, FollowsCalculate) {
    struct Case {
        const char* name;
        TIPQuad address;
        const char* prefix;
        const char* rows;
        std::vector<std::string> expected;
    } const cases[] = {
        {"/26 at 10.0.0.0",
         {"10", "0", "0", "0"},
         "26",
         "5",
         {"10.0.0.0 10.0.0.1 10.0.0.62 10.0.0.63", "10.0.0.64 10.0.0.65 10.0.0.126 10.0.0.127",
          "10.0.0.128 10.0.0.129 10.0.0.190 10.0.0.191",
          "10.0.0.192 10.0.0.193 10.0.0.254 10.0.0.255", "10.0.1.0 10.0.1.1 10.0.1.62 10.0.1.63"}},
        {"/31 runs into the next octet",
         {"10", "0", "0", "254"},
         "31",
         "2",
         {"10.0.0.254 10.0.0.255 10.0.0.254 10.0.0.255", "10.0.1.0 10.0.1.1 10.0.1.0 10.0.1.1"}},
        {"/1 at 192.168.1.0",
         {"192", "168", "1", "0"},
         "1",
         "2",
         {"128.0.0.0 128.0.0.1 255.255.255.254 255.255.255.255",
          "0.0.0.0 0.0.0.1 127.255.255.254 127.255.255.255"}},
        {"wraps past the last address",
         {"255", "255", "254", "0"},
         "24",
         "3",
         {"255.255.254.0 255.255.254.1 255.255.254.254 255.255.254.255",
          "255.255.255.0 255.255.255.1 255.255.255.254 255.255.255.255",
          "0.0.0.0 0.0.0.1 0.0.0.254 0.0.0.255"}},
        {"/32 runs on past 255 without jumping back",
         {"192", "168", "1", "253"},
         "32",
         "5",
         {"192.168.1.253 192.168.1.254 192.168.1.252 192.168.1.253",
          "192.168.1.254 192.168.1.255 192.168.1.253 192.168.1.254",
          "192.168.1.255 192.168.2.0 192.168.1.254 192.168.1.255",
          "192.168.2.0 192.168.2.1 192.168.1.255 192.168.2.0",
          "192.168.2.1 192.168.2.2 192.168.2.0 192.168.2.1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetAddress(c.address);
        form.Edit5.SetText(c.prefix);
        form.edtSubCount.SetText(c.rows);
        form.Button1.UserClick();
        EXPECT_EQ(Rows(), c.expected);
    }
}

TEST_F(SubnetList, Button8UsesTheTypedCountsWithTheLastNetwork) {
    // Each block is 5 + 2 = 7 addresses, so the networks are .0, .7 and .14, and their broadcasts
    // are .6, .13 and .20.
    form.edtAvaAddr.SetText("5");
    form.edtSubCount.SetText("3");
    form.Button8.UserClick();
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"192.168.1.0 192.168.1.1 192.168.1.5 192.168.1.6",
                                        "192.168.1.7 192.168.1.8 192.168.1.12 192.168.1.13",
                                        "192.168.1.14 192.168.1.15 192.168.1.19 192.168.1.20"}));

    form.Edit5.SetText("23"); // rewrites the usable count, not the network fields
    form.Button8.UserClick();
    EXPECT_EQ(Networks(Rows()),
              (std::vector<std::string>{"192.168.1.0", "192.168.3.0", "192.168.5.0"}));
}

TEST_F(SubnetList, RowCountOfOneOrLessGivesOneRow) {
    // Zero, one and negative counts all give the single block at the network fields.
    for (const char* count : {"0", "1", "-5"}) {
        SCOPED_TRACE(count);
        form.edtSubCount.SetText(count);
        form.Button8.UserClick();
        EXPECT_EQ(Rows(),
                  std::vector<std::string>{"192.168.1.0 192.168.1.1 192.168.1.254 192.168.1.255"});
    }
}

TEST_F(SubnetList, RefusalsKeepThePreviousRows) {
    const std::string title(Messages::ApplicationTitle);
    const std::string tooManyAddresses = "地址数量太大，最多4294967294个，请重新输入！";
    struct Case {
        const char* name;
        const char* usable;
        const char* rows;
        TRecordingServices::TMessage message;
    } const cases[] = {
        {"empty row count", "254", "", {ConversionBox(""), title, TMessageIcon::Error}},
        {"both bad names the usable count",
         "x",
         "",
         {ConversionBox("x"), title, TMessageIcon::Error}},
        {"too many rows",
         "254",
         "16777217",
         {std::string(Messages::TooManyRows), "提示", TMessageIcon::Warning}},
        {"a block of one address after wrapping",
         "4294967295",
         "10",
         {tooManyAddresses, "错误", TMessageIcon::Error}},
        {"a block of two addresses after wrapping",
         "4294967296",
         "10",
         {tooManyAddresses, "错误", TMessageIcon::Error}},
        {"beyond 32 bits", "4294967297", "10", {tooManyAddresses, "错误", TMessageIcon::Error}},
    };
    // Taken once. Every refusal must leave exactly the start-up rows.
    const auto before = Rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.edtAvaAddr.SetText(c.usable);
        form.edtSubCount.SetText(c.rows);
        services.Messages.clear();
        form.Button8.UserClick();
        EXPECT_EQ(services.Messages, std::vector<TRecordingServices::TMessage>{c.message});
        EXPECT_EQ(Rows(), before);
    }
}

TEST_F(SubnetList, LargestRowCountFillsWithoutMaterialisingRows) {
    form.Edit5.SetText("32");
    form.edtSubCount.SetText("16777216");
    SetAddress({"10", "0", "0", "0"});
    form.Button1.UserClick();
    ASSERT_EQ(form.ipListView.RowCount(), 16777216U);
    EXPECT_EQ(form.ipListView.Row(16777215)[0], "10.255.255.255");
}

TEST_F(SubnetList, FailureInsideCalculateKeepsItsFields) {
    form.Edit5.SetText("26");
    form.edtSubCount.SetText("");
    services.Messages.clear();
    const auto before = Rows();
    // Calculate writes the /26 fields, hence broadcast .63, and then fails on the empty row count,
    // before any refill.
    form.Button1.UserClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ConversionBox("")});
    EXPECT_EQ(Quad(form.BroadcastFields()), "192.168.1.63");
    EXPECT_EQ(Rows(), before);
}

TEST_F(SubnetList, AnEditedCaptionLastsUntilTheNextFill) {
    // An edited caption replaces the shown network text of row 0 until Button8 refills the list.
    form.ipListView.EditCaption(0, "mine");
    EXPECT_EQ(form.ipListView.Row(0)[0], "mine");
    form.Button8.UserClick();
    EXPECT_EQ(form.ipListView.Row(0)[0], "192.168.1.0");
}

} // namespace
