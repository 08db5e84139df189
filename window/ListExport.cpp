#include "ListExport.h"

#include <string>

#include "AtomicTextFile.h"
#include "Messages.h"
#include "Unit1.h"

namespace {

constexpr std::size_t FlushSize = 1 << 20;
constexpr std::uint64_t ProgressInterval = 1 << 16;

} // namespace

bool ExportListRows(const TListView& list, const std::filesystem::path& path,
                    IProgressReport* progress) {
    TAtomicTextFile file(path);
    std::string buffer;
    buffer.reserve(FlushSize + 256);
    TListView::TRowTexts row;
    const std::uint64_t rowCount = list.RowCount();
    for (std::uint64_t index = 0; index < rowCount; ++index) {
        if (progress && index % ProgressInterval == 0 && index > 0 && !progress->Advance(index))
            return false;
        list.Row(index, row);
        buffer += row[0];
        for (std::size_t i = 1; i < row.size(); ++i) {
            buffer += '|';
            buffer += row[i];
        }
        buffer += "\r\n";
        if (buffer.size() >= FlushSize) {
            file.Write(buffer);
            buffer.clear();
        }
    }
    file.Write(buffer);
    file.Commit();
    return true;
}

void TfrmZelvan::Button2Click(TObject&) {
    const std::filesystem::path fileName = "ipList.txt";
    const auto progress =
        Services().BeginProgress(std::string(Messages::ExportProgress), ipListView.RowCount());
    if (ExportListRows(ipListView, fileName, progress.get()))
        Services().OpenInTextEditor(fileName.string());
}
