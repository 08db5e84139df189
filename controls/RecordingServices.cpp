/*
 * Platform services without a desktop: message boxes and editor requests are appended to public
 * vectors, and a progress operation runs at once on the caller's thread with a report that cancels
 * from CancelProgressAt on.
 */
#include "RecordingServices.h"

namespace {

class TRecordedProgress : public IProgressReport {
public:
    explicit TRecordedProgress(std::optional<std::uint64_t> cancelAt) : cancelAt_(cancelAt) {}
    // With CancelProgressAt 10, Advance(9) is true and Advance(10) false; unset, it never cancels.
    bool Advance(std::uint64_t done) override { return !cancelAt_ || done < *cancelAt_; }

private:
    std::optional<std::uint64_t> cancelAt_;
};

} // namespace

void TRecordingServices::ShowMessageBox(const std::string& text, const std::string& title,
                                        TMessageIcon icon) {
    Messages.push_back({text, title, icon});
}

void TRecordingServices::OpenInTextEditor(const std::string& path) {
    OpenedFiles.push_back(path);
}

bool TRecordingServices::RunWithProgress(const std::string&, std::uint64_t,
                                         const std::function<bool(IProgressReport&)>& operation) {
    TRecordedProgress progress(CancelProgressAt);
    return operation(progress);
}

const char* IconName(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Error:
        return "error";
    case TMessageIcon::Warning:
        return "warning";
    case TMessageIcon::Information:
        return "information";
    }
    // Any value outside the three enumerators is named as an error.
    return "error";
}
