#include "ListExport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "Messages.h"
#include "OutputFile.h"
#include "Unit1.h"

namespace {

constexpr std::size_t BufferSize = 1 << 18; // stays in the cache between formatting and writing
constexpr std::uint64_t ProgressInterval = 1 << 16;
constexpr TListView::TRowFormat ExportFormat{'|', "\r\n"};

// A row too long for the buffer (an enormous edited caption) goes to the
// file piece by piece.
void WriteLongRow(const TListView& list, std::uint64_t index, TOutputFile& file) {
    const TListView::TRowTexts texts = list.Row(index);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            file.Write(std::string_view(&ExportFormat.Separator, 1));
        file.Write(texts[i]);
    }
    file.Write(ExportFormat.RowEnd);
}

} // namespace

bool ExportListRows(const TListView& list, const std::filesystem::path& path,
                    IProgressReport* progress) {
    TOutputFile file(path);
    return ExportListRows(list, file, progress);
}

bool ExportListRows(const TListView& list, TOutputFile& file, IProgressReport* progress) {
    // Rows are written into the buffer in batches and the buffer goes to the
    // file when the next row may not fit, so each byte is written once.
    const std::unique_ptr<char[]> buffer(new char[BufferSize]); // uninitialised: written first
    char* const begin = buffer.get();
    char* const end = begin + BufferSize;
    char* used = begin;
    const auto flush = [&] {
        file.Write(std::string_view(begin, static_cast<std::size_t>(used - begin)));
        used = begin;
    };

    const std::uint64_t rowCount = list.RowCount();
    std::uint64_t row = 0;
    while (row < rowCount) {
        if (progress && row % ProgressInterval == 0 && row > 0 && !progress->Advance(row))
            return false;
        const std::uint64_t batchEnd =
            std::min(rowCount, (row / ProgressInterval + 1) * ProgressInterval);
        const auto written = list.WriteRows(row, batchEnd, ExportFormat, used, end);
        if (written.NextRow == row) { // the next row does not fit
            if (used == begin) {
                WriteLongRow(list, row, file);
                ++row;
            } else {
                flush();
            }
            continue;
        }
        used = written.End;
        row = written.NextRow;
    }
    flush();
    file.Commit();
    return true;
}

void TfrmZelvan::Button2Click(TObject&) {
    const std::filesystem::path fileName = "ipList.txt";
    const bool written = Services().RunWithProgress(
        std::string(Messages::ExportProgress), ipListView.RowCount(),
        [&](IProgressReport& progress) { return ExportListRows(ipListView, fileName, &progress); });
    if (written)
        Services().OpenInTextEditor(fileName.string());
}
