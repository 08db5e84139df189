/*
 * Tests of controls bound to one TMessageDispatch whose message boxes are recorded by
 * TRecordingServices instead of shown. They cover edit change events, and a handler's failure
 * either shown as one message or passed to the caller. They also cover EAbort ending an operation
 * without a message, typed keys going through a key filter and MaxLength, the up-down stepping
 * within its range, and the list view's edited captions and bulk row writing.
 */
#include <gtest/gtest.h>

#include "Button.h"
#include "Edit.h"
#include "IntegerText.h"
#include "ListView.h"
#include "MessageDispatch.h"
#include "RecordingServices.h"
#include "UpDown.h"

namespace {

class Controls : public ::testing::Test {
protected:
    // Collects each message box as text, title and icon, so tests can count and compare them.
    TRecordingServices services;
    TMessageDispatch dispatch{services, "Title"};
};

TEST_F(Controls, ChangeEventFiresOnlyWhenTheTextReallyChanges) {
    TEdit edit("edit", dispatch);
    std::vector<std::string> seen;
    edit.OnChange = [&](TObject&) { seen.push_back(edit.Text()); };
    edit.SetText("24");
    // Writing the same text again fires no event, so seen gets only two entries.
    edit.SetText("24");
    edit.SetText("25");
    EXPECT_EQ(seen, (std::vector<std::string>{"24", "25"}));
}

TEST_F(Controls, FailureInAChangeEventIsShownOnceAndTheWriteReturns) {
    TEdit edit("edit", dispatch);
    edit.OnChange = [&](TObject&) { StrToInt(edit.Text()); };
    edit.SetText("");
    // StrToInt throws inside OnChange; the dispatch turns it into one error box titled with the
    // dispatch's title, and SetText still returns with the new text in place.
    edit.SetText("x");
    EXPECT_EQ(edit.Text(), "x");
    ASSERT_EQ(services.Messages.size(), 1U);
    EXPECT_EQ(services.Messages[0],
              (TRecordingServices::TMessage{"'x' is not a valid integer value.", "Title",
                                            TMessageIcon::Error}));
}

TEST_F(Controls, InvokedClickPassesTheFailureOnAndUserClickShowsIt) {
    TButton button("button", dispatch);
    // The button is hidden, yet both Click and UserClick below still run its handler.
    button.Visible = false;
    button.OnClick = [](TObject&) { StrToInt("abc"); };
    // Click passes the EConvertError on to its caller; only UserClick turns it into a message box.
    EXPECT_THROW(button.Click(), EConvertError);
    EXPECT_TRUE(services.Messages.empty());
    button.UserClick();
    ASSERT_EQ(services.Messages.size(), 1U);
    EXPECT_EQ(services.Messages[0].Text, "'abc' is not a valid integer value.");
}

TEST_F(Controls, AbortEndsAnOperationSilently) {
    TButton button("button", dispatch);
    TEdit edit("edit", dispatch);
    button.OnClick = [&](TObject&) {
        edit.SetText("written before");
        throw EAbort();
    };
    button.UserClick();
    EXPECT_TRUE(services.Messages.empty());
    EXPECT_EQ(edit.Text(), "written before") << "nothing is rolled back";

    // The dispatch carries on: the next failure is shown as usual.
    button.OnClick = [](TObject&) { StrToInt("x"); };
    button.UserClick();
    EXPECT_EQ(services.Messages.size(), 1U);
}

TEST_F(Controls, TypingRunsTheKeyFilterAndHonoursMaxLength) {
    TEdit edit("edit", dispatch);
    edit.MaxLength = 3;
    edit.OnKeyPress = [](TObject&, char& key) {
        if (key == 'x')
            key = 0;
    };
    // The filter drops 'x' by setting the key to 0, and MaxLength 3 drops '4' and '5', leaving
    // "123".
    for (char key : std::string("1x2345"))
        edit.TypeKey(key);
    EXPECT_EQ(edit.Text(), "123");
    // Key 8, backspace, removes the last character.
    edit.TypeKey(8);
    EXPECT_EQ(edit.Text(), "12");
    edit.SetText("12345");
    EXPECT_EQ(edit.Text(), "12345") << "operations may write longer texts";
    edit.Enabled = false;
    edit.TypeKey(8);
    EXPECT_EQ(edit.Text(), "12345") << "a disabled field takes no input";
}

TEST_F(Controls, UpDownStepsFromTheFieldsNumberWithinItsRange) {
    TEdit edit("edit", dispatch);
    TUpDown upDown("upDown", dispatch);
    upDown.Min = 0;
    upDown.Max = 32;
    upDown.Position = 24;
    upDown.Associate = &edit;
    // Steps start from the field's number, kept within Min..Max: "99" is first held to 32, so a
    // step down gives 31. The empty field steps from the last position, 8 after the case before
    // it, giving 9.
    struct Case {
        const char* start;
        int delta;
        const char* result;
    } const cases[] = {
        {"24", 1, "25"}, {"24", -1, "23"}, {"32", 1, "32"},  {"0", -1, "0"},
        {"7", 1, "8"},   {"", 1, "9"},     {"99", -1, "31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " step " + std::to_string(c.delta));
        edit.SetText(c.start);
        upDown.Step(c.delta);
        EXPECT_EQ(edit.Text(), c.result);
    }
}

TEST_F(Controls, ListViewKeepsEditedCaptionsUntilTheNextFill) {
    TListView list("list", dispatch);
    // The caption is built in Scratch before Texts is set, so each row's first column is "net"
    // plus its index.
    const auto source = [](std::uint64_t index, TListView::TRowView& row) {
        row.Scratch = "net" + std::to_string(index);
        row.Texts = {row.Scratch, "a", "b", "c"};
    };
    list.Fill(3, source);
    list.EditCaption(1, "mine");
    list.EditCaption(7, "beyond the rows");
    EXPECT_EQ(list.Row(1), (TListView::TRowTexts{"mine", "a", "b", "c"}));
    EXPECT_EQ(list.Row(2)[0], "net2");
    // A new fill drops the edited caption, so row 1 shows "net1" again.
    list.Fill(3, source);
    EXPECT_EQ(list.Row(1)[0], "net1");
    list.Clear();
    EXPECT_EQ(list.RowCount(), 0U);
}

} // namespace

namespace {

// Rows written in one go come from the fill's writer up to an edited
// caption, which is written as shown, and stop where the room ends.
TEST_F(Controls, ListViewWritesRowsAroundEditedCaptions) {
    TListView list("list", dispatch);
    const auto source = [](std::uint64_t index, TListView::TRowView& row) {
        row.Scratch = "n" + std::to_string(index);
        row.Texts = {row.Scratch, "a", "b", "c"};
    };
    // Writes rows first to first+count-1 straight into out in the given format and returns the
    // end; WriteRows uses it for rows without an edited caption.
    const auto writer = [](std::uint64_t first, std::uint64_t count,
                           const TListView::TRowFormat& format, char* out) {
        for (std::uint64_t i = first; i < first + count; ++i) {
            const std::string row = "n" + std::to_string(i) + format.Separator + "a" +
                                    format.Separator + "b" + format.Separator + "c" +
                                    std::string(format.RowEnd);
            out = std::copy(row.begin(), row.end(), out);
        }
        return out;
    };
    const TListView::TRowFormat format{';', "\n"};
    list.Fill(5, source, writer);
    list.EditCaption(2, "x;y");

    std::string text(1000, '\0');
    // All five rows come from the writer except row 2, whose edited caption "x;y" is written as it
    // stands, separator and all.
    auto written = list.WriteRows(0, 5, format, text.data(), text.data() + text.size());
    EXPECT_EQ(written.NextRow, 5U);
    EXPECT_EQ(std::string(text.data(), written.End),
              "n0;a;b;c\nn1;a;b;c\nx;y;a;b;c\nn3;a;b;c\nn4;a;b;c\n");

    // Room for exactly one row from the writer.
    const std::size_t oneRow = TListView::MaxRowTextBytes(format);
    // Starting at row 3 with room for one row, only row 3 is written and NextRow says row 4 comes
    // next.
    written = list.WriteRows(3, 5, format, text.data(), text.data() + oneRow);
    EXPECT_EQ(written.NextRow, 4U);
    EXPECT_EQ(std::string(text.data(), written.End), "n3;a;b;c\n");

    // An edited caption that does not fit is left for the caller.
    list.EditCaption(0, std::string(2000, 'z'));
    // Row 0's 2000-byte caption cannot fit in 1000 bytes, so nothing is written and NextRow stays
    // at 0.
    written = list.WriteRows(0, 5, format, text.data(), text.data() + text.size());
    EXPECT_EQ(written.NextRow, 0U);
    EXPECT_EQ(written.End, text.data());
}

} // namespace
