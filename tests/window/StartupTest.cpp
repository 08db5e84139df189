/*
 * Tests the form's state straight after construction and after its first show. Also covers the
 * digit-only key filter, length limits, the note button, tooltips and what happens when the prefix
 * text is deleted. The two FormCreation tests build a bare form so that they can see it before
 * WindowShown. The others start from FormFixture, where the first show has already run and its
 * messages are cleared.
 */
#include "FormFixture.h"
#include "Messages.h"

namespace {

TEST(FormCreation, HoldsTheDefaultsBeforeTheWindowIsShown) {
    TRecordingServices services;
    TfrmZelvan form(services);
    // One row per edit: its expected text, MaxLength, Enabled, ReadOnly and TabOrder right after
    // construction.
    struct Case {
        const TEdit& edit;
        const char* text;
        int maxLength;
        bool enabled;
        bool readOnly;
        int tabOrder;
    } const cases[] = {
        {form.edtIPBit1, "192", 3, true, false, 0},   {form.edtIPBit4, "0", 3, true, false, 3},
        {form.Edit5, "24", 0, true, false, 4},        {form.edtSetsubNet, "0", 0, true, false, 41},
        {form.edtSubCount, "10", 0, true, false, 40}, {form.edtHostCount, "0", 0, false, true, 9},
        {form.edtSunBN, "0", 0, false, false, 33},    {form.edtsubNet, "0", 0, true, false, 32},
        {form.edtAvaAddr, "254", 0, true, false, 7},  {form.edtSubBit3, "255", 3, true, false, 12},
        {form.edtSubBit4, "0", 3, true, false, 13},   {form.edtNetBit1, "0", 3, false, true, 14},
        {form.edtGBit4, "0", 3, false, true, 29},
    };
    // SCOPED_TRACE tags every failure with the edit's name, because the same checks run for every
    // row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.Name());
        EXPECT_EQ(c.edit.Text(), c.text);
        EXPECT_EQ(c.edit.MaxLength, c.maxLength);
        EXPECT_EQ(c.edit.Enabled, c.enabled);
        EXPECT_EQ(c.edit.ReadOnly, c.readOnly);
        EXPECT_EQ(c.edit.TabOrder, c.tabOrder);
    }
    // The 13 edits in the table are a sample of the 31 edits the form holds.
    EXPECT_EQ(form.Edits().size(), 31U);
    EXPECT_EQ(form.lblIPtype.Caption(), "");
    // No rows and an empty type label show that construction alone calculates nothing.
    EXPECT_EQ(form.ipListView.RowCount(), 0U);
    EXPECT_FALSE(form.Button5.Visible);
    EXPECT_EQ(ClassC.MaxValue, -536870914) << "FormCreate fills the class table";
    EXPECT_TRUE(services.Messages.empty());
}

TEST(FormCreation, FirstShowCalculatesOnceAndOnlyOnce) {
    TRecordingServices services;
    TfrmZelvan form(services);
    form.WindowShown();
    EXPECT_EQ(form.ipListView.RowCount(), 10U);
    form.ipListView.Clear();
    // After Clear, a second WindowShown adds no rows, so only the first show calculates.
    form.WindowShown();
    EXPECT_EQ(form.ipListView.RowCount(), 0U);
}

using Startup = FormFixture;

TEST_F(Startup, ShowsTheResultForTheDefaultAddress) {
    EXPECT_EQ(form.lblIPtype.Caption(), "192.168.1.0  是 C 类IP地址  缺省子网掩码");
    EXPECT_EQ(form.edtAvaAddr.Text(), "254");
    EXPECT_EQ(form.edtHostCount.Text(), "8");
    EXPECT_EQ(Quad(form.MaskFields()), "255.255.255.0");
    EXPECT_EQ(form.edtSunBN.Text(), "0");
    EXPECT_EQ(form.edtsubNet.Text(), "1");
    EXPECT_EQ(Quad(form.NetworkFields()), "192.168.1.0");
    EXPECT_EQ(Quad(form.FirstFields()), "192.168.1.1");
    EXPECT_EQ(Quad(form.LastFields()), "192.168.1.254");
    EXPECT_EQ(Quad(form.BroadcastFields()), "192.168.1.255");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows.front(), "192.168.1.0 192.168.1.1 192.168.1.254 192.168.1.255");
    EXPECT_EQ(rows.back(), "192.168.10.0 192.168.10.1 192.168.10.254 192.168.10.255");
}

TEST_F(Startup, KeyFilterPassesDigitsBackspaceAndReturnOnly) {
    std::string passed;
    // Every byte value goes through the KeyPress handler. The handler sets a rejected key to 0 and
    // must never turn it into a different character.
    for (int code = 0; code < 256; ++code) {
        char key = static_cast<char>(code);
        const char typed = key;
        form.edtIPBit1KeyPress(form.edtIPBit1, key);
        if (key != 0)
            passed += key;
        EXPECT_TRUE(key == 0 || key == typed) << "character " << code << " became another";
    }
    // Accepted keys collect in code order: backspace (8), return (13), then the ten digits.
    EXPECT_EQ(passed, "\b\r0123456789");
}

TEST_F(Startup, TypedNonDigitsLeaveEveryFieldUnchanged) {
    for (TEdit* edit : form.Edits()) {
        const std::string before = edit->Text();
        // Letters, a space, minus, a dot and three control characters, typed into every edit.
        for (char key : std::string("a -.\x16\x03\x18"))
            edit->TypeKey(key);
        EXPECT_EQ(edit->Text(), before) << edit->Name();
    }
    // Zero shows that Edit5's change handler, wrapped by the fixture, never ran because of these
    // keys.
    EXPECT_EQ(prefixDerivations, 0);
}

TEST_F(Startup, OctetFieldsTakeThreeDigitsAndCountFieldsAny) {
    form.edtIPBit2.SetText("");
    form.edtSubCount.SetText("");
    for (char key : std::string("12345")) {
        form.edtIPBit2.TypeKey(key);
        form.edtSubCount.TypeKey(key);
    }
    // The octet field stops at its MaxLength of 3, while the count field, with MaxLength 0, takes
    // all five digits.
    EXPECT_EQ(form.edtIPBit2.Text(), "123");
    EXPECT_EQ(form.edtSubCount.Text(), "12345");
}

TEST_F(Startup, ReturnRunsNoOperation) {
    form.edtIPBit4.SetText("77");
    // Return passes the filter, but typing it starts no calculation: the network fields still show
    // the old address.
    form.edtIPBit4.TypeKey(13);
    EXPECT_EQ(Quad(form.NetworkFields()), "192.168.1.0");
    EXPECT_TRUE(services.Messages.empty());
}

TEST_F(Startup, NoteButtonShowsItsThreeLinesAndChangesNothing) {
    // Label plus usable count, compared after the click to show that the note changes neither.
    const std::string before = form.lblIPtype.Caption() + form.edtAvaAddr.Text();
    form.SpeedButton1.UserClick();
    ASSERT_EQ(services.Messages.size(), 1U);
    EXPECT_EQ(services.Messages[0].Title, "提示");
    EXPECT_EQ(services.Messages[0].Icon, TMessageIcon::Information);
    EXPECT_EQ(services.Messages[0].Text, "RFC规定子网位全0全1不可用,即子网数量需要减2，\r\n"
                                         "但由于目前的设备基本已经支持子网位全0或者全1\r\n"
                                         "所以在实际应用中不需要减2.本程序没有减2");
    EXPECT_EQ(form.lblIPtype.Caption() + form.edtAvaAddr.Text(), before);
}

TEST_F(Startup, OnlyButton4AndButton6HaveToolTips) {
    for (const TButton* button : form.Buttons()) {
        // Only these two buttons may have a non-empty Hint.
        const bool hasTip = button == &form.Button4 || button == &form.Button6;
        EXPECT_EQ(!button->Hint.empty(), hasTip) << button->Name();
    }
    EXPECT_EQ(form.Button4.Hint,
              "可以直接输入子网掩码,计算掩码内可用的主机地址和掩码位\r\n不考虑输入的IP地址类型");
}

TEST_F(Startup, DeletingThePrefixShowsTheConversionFailureOnTheEmptyText) {
    // Backspace turns "24" into "2", and the derivation gives 2^30 - 2 = 1073741822 usable
    // addresses.
    form.Edit5.TypeKey(8);
    EXPECT_EQ(form.edtAvaAddr.Text(), "1073741822") << "the derivation ran for prefix 2";
    EXPECT_TRUE(services.Messages.empty());
    // The second backspace empties Edit5. The derivation runs again but fails to convert "", so it
    // shows the error box and leaves the usable count unchanged.
    form.Edit5.TypeKey(8);
    EXPECT_EQ(form.Edit5.Text(), "");
    EXPECT_EQ(services.Messages, (std::vector<TRecordingServices::TMessage>{
                                     {ConversionBox(""), std::string(Messages::ApplicationTitle),
                                      TMessageIcon::Error}}));
    EXPECT_EQ(form.edtAvaAddr.Text(), "1073741822") << "nothing further is written";
    // Both deletions ran the derivation, the failing one included.
    EXPECT_EQ(prefixDerivations, 2);
}

} // namespace
