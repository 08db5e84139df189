#include "ListView.h"

void TListView::Clear() { Fill(0, nullptr); }

void TListView::Fill(std::uint64_t rowCount, TRowSource source) {
    rowCount_ = rowCount;
    source_ = std::move(source);
    editedCaptions_.clear();
    if (OnRowsReplaced)
        OnRowsReplaced();
}

void TListView::Row(std::uint64_t index, TRowTexts& row) const {
    if (index >= rowCount_ || !source_) {
        for (auto& text : row)
            text.clear();
        return;
    }
    source_(index, row);
    if (!editedCaptions_.empty()) {
        const auto edited = editedCaptions_.find(index);
        if (edited != editedCaptions_.end())
            row[0] = edited->second;
    }
}

TListView::TRowTexts TListView::Row(std::uint64_t index) const {
    TRowTexts row;
    Row(index, row);
    return row;
}

void TListView::EditCaption(std::uint64_t index, std::string caption) {
    if (index < rowCount_)
        editedCaptions_[index] = std::move(caption);
}
