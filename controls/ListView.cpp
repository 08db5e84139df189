#include "ListView.h"

void TListView::Clear() {
    Fill(0, nullptr);
}

void TListView::Fill(std::uint64_t rowCount, TRowSource source) {
    rowCount_ = rowCount;
    source_ = std::move(source);
    editedCaptions_.clear();
    if (OnRowsReplaced)
        OnRowsReplaced();
}

void TListView::Row(std::uint64_t index, TRowView& row) const {
    if (index >= rowCount_ || !source_) {
        row.Texts = {};
        return;
    }
    source_(index, row);
    if (!editedCaptions_.empty()) {
        const auto edited = editedCaptions_.find(index);
        if (edited != editedCaptions_.end())
            row.Texts[0] = edited->second;
    }
}

TListView::TRowTexts TListView::Row(std::uint64_t index) const {
    TRowView view;
    Row(index, view);
    TRowTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = view.Texts[i];
    return texts;
}

void TListView::EditCaption(std::uint64_t index, std::string caption) {
    if (index < rowCount_)
        editedCaptions_[index] = std::move(caption);
}
