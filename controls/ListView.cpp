/*
 * Keeps a report list as a row count, a row source and an optional bulk writer, with edited
 * captions overlaid from a map keyed by row index. WriteRows hands runs of unedited rows to the
 * bulk writer and formats every other row itself through Row.
 */
#include "ListView.h"

#include <algorithm>

void TListView::Clear() {
    Fill(0, nullptr);
}

void TListView::Fill(std::uint64_t rowCount, TRowSource source, TRowsWriter rowsWriter) {
    rowCount_ = rowCount;
    source_ = std::move(source);
    rowsWriter_ = std::move(rowsWriter);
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
    // Skips the lookup when nothing was edited; an edited caption becomes a view into the map's
    // string.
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

TListView::TWriteResult TListView::WriteRows(std::uint64_t first, std::uint64_t last,
                                             const TRowFormat& format, char* out, char* end) const {
    last = std::min(last, rowCount_);
    const std::size_t rowRoom = MaxRowTextBytes(format);
    TRowView row;
    while (first < last) {
        // Rows up to the next edited caption go to the fill's writer at once.
        const auto nextEdited = editedCaptions_.lower_bound(first);
        const std::uint64_t plainEnd =
            nextEdited == editedCaptions_.end() ? last : std::min(last, nextEdited->first);
        if (first < plainEnd && rowsWriter_) {
            // Rows are counted at their worst-case length, so the writer never runs past end.
            const auto fitting = static_cast<std::uint64_t>(end - out) / rowRoom;
            const std::uint64_t count = std::min(plainEnd - first, fitting);
            if (count == 0)
                break;
            out = rowsWriter_(first, count, format, out);
            first += count;
            continue;
        }
        Row(first, row);
        // Three separators join the four texts; the exact length stops the loop before a row that
        // does not fit is partly written.
        std::size_t length = 3 + format.RowEnd.size();
        for (const auto& text : row.Texts)
            length += text.size();
        if (length > static_cast<std::size_t>(end - out))
            break;
        for (std::size_t i = 0; i < row.Texts.size(); ++i) {
            if (i > 0)
                *out++ = format.Separator;
            out = std::copy(row.Texts[i].begin(), row.Texts[i].end(), out);
        }
        out = std::copy(format.RowEnd.begin(), format.RowEnd.end(), out);
        ++first;
    }
    return {out, first};
}
