#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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

    std::vector<TListColumn> Columns;

    void Clear();
    // Replaces every row. The source must stay valid until the next fill.
    void Fill(std::uint64_t rowCount, TRowSource source);

    std::uint64_t RowCount() const { return rowCount_; }

    // The texts of a row as shown, an edited caption included. Reusing one
    // row view across calls makes reading millions of rows allocation-free.
    void Row(std::uint64_t index, TRowView& row) const;
    TRowTexts Row(std::uint64_t index) const;

    void EditCaption(std::uint64_t index, std::string caption);

    // Lets a view follow a fill.
    std::function<void()> OnRowsReplaced;

private:
    std::uint64_t rowCount_ = 0;
    TRowSource source_;
    std::unordered_map<std::uint64_t, std::string> editedCaptions_;
};
