#include "ListExport.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Messages.h"
#include "OutputFile.h"
#include "Unit1.h"

namespace {

constexpr std::size_t BufferSize = 1 << 20;
constexpr std::uint64_t ProgressInterval = 1 << 16;

// Collects lines in a fixed buffer and hands it to the file when full; the
// export writes millions of short lines, so each line is only copied once.
class TLineWriter {
public:
    explicit TLineWriter(TOutputFile& file) : file_(file), buffer_(BufferSize) {}

    void WriteRow(const std::array<std::string_view, 4>& row) {
        std::size_t length = 5; // three separators and CR LF
        for (const auto& text : row)
            length += text.size();
        if (used_ + length > buffer_.size())
            Flush();
        if (length > buffer_.size()) { // an enormous edited caption
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i > 0)
                    file_.Write("|");
                file_.Write(row[i]);
            }
            file_.Write("\r\n");
            return;
        }
        char* out = buffer_.data() + used_;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                *out++ = '|';
            out = std::copy(row[i].begin(), row[i].end(), out);
        }
        *out++ = '\r';
        *out++ = '\n';
        used_ += length;
    }

    void Flush() {
        file_.Write(std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

private:
    TOutputFile& file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

} // namespace

bool ExportListRows(const TListView& list, const std::filesystem::path& path,
                    IProgressReport* progress) {
    TOutputFile file(path);
    return ExportListRows(list, file, progress);
}

bool ExportListRows(const TListView& list, TOutputFile& file, IProgressReport* progress) {
    TLineWriter writer(file);
    TListView::TRowView row;
    const std::uint64_t rowCount = list.RowCount();
    for (std::uint64_t index = 0; index < rowCount; ++index) {
        if (progress && index % ProgressInterval == 0 && index > 0 && !progress->Advance(index))
            return false;
        list.Row(index, row);
        writer.WriteRow(row.Texts);
    }
    writer.Flush();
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
