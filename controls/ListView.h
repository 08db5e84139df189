#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Control.h"

struct TListColumn {
    std::string Caption;
    int Width = 0;
};

// A list in report style whose rows are produced on demand: a fill sets the
// row count and a function that writes any row's texts, so a fill of millions
// of rows costs no memory per row. The caption (first column) can be edited in
// place; edited captions are kept until the next fill.
class TListView : public TControl {
public:
    using TControl::TControl;
    TControlKind Kind() const override { return TControlKind::List; }

    // Caption, then the three sub-items.
    using TRowTexts = std::array<std::string, 4>;

    // A row's texts without copies: views into Scratch (which the source may
    // fill as it likes) or into the list's edited captions, valid until the
    // next call that writes this row view or edits the list.
    struct TRowView {
        std::array<std::string_view, 4> Texts;
        std::string Scratch;
    };
    using TRowSource = std::function<void(std::uint64_t index, TRowView& row)>;

    // How rows are written as text in one go: each row's four texts joined
    // by Separator and followed by RowEnd.
    struct TRowFormat {
        char Separator;
        std::string_view RowEnd;
    };
    // Writes `count` rows from `first` on into `out` in `format` and returns
    // the end; needs MaxRowTextBytes(format) bytes of room per row. A fill may
    // give one beside its row source, so that millions of rows are written
    // without going through one row view at a time.
    using TRowsWriter = std::function<char*(std::uint64_t first, std::uint64_t count,
                                            const TRowFormat& format, char* out)>;
    // Four quads, with room for the padding that writers copy in whole words.
    static constexpr std::size_t LongestRowText = 4 * 16 + 8;
    static std::size_t MaxRowTextBytes(const TRowFormat& format) {
        return LongestRowText + 3 + format.RowEnd.size();
    }

    std::vector<TListColumn> Columns;

    void Clear();
    // Replaces every row. The sources must stay valid until the next fill.
    void Fill(std::uint64_t rowCount, TRowSource source, TRowsWriter rowsWriter = nullptr);

    std::uint64_t RowCount() const { return rowCount_; }

    // The texts of a row as shown, an edited caption included. Reusing one
    // row view across calls makes reading millions of rows allocation-free.
    void Row(std::uint64_t index, TRowView& row) const;
    TRowTexts Row(std::uint64_t index) const;

    void EditCaption(std::uint64_t index, std::string caption);

    // Writes rows from `first` on, as many as fit in [out, end) and at most
    // up to `last`, and returns where the text ends and the next row to
    // write. Rows whose caption was edited are written as shown, one at a
    // time; it writes at least one row when `end - out` holds
    // MaxRowTextBytes(format) and no edited caption is longer than that.
    struct TWriteResult {
        char* End;
        std::uint64_t NextRow;
    };
    TWriteResult WriteRows(std::uint64_t first, std::uint64_t last, const TRowFormat& format,
                           char* out, char* end) const;

    // Lets a view follow a fill.
    std::function<void()> OnRowsReplaced;

private:
    std::uint64_t rowCount_ = 0;
    TRowSource source_;
    TRowsWriter rowsWriter_;
    std::map<std::uint64_t, std::string> editedCaptions_;
};
