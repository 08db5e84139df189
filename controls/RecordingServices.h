#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlatformServices.h"

// Platform services without a desktop: every message box is recorded instead
// of shown, and the editor is never started (its requests are recorded too).
class TRecordingServices : public IPlatformServices {
public:
    struct TMessage {
        std::string Text;
        std::string Title;
        TMessageIcon Icon;
        bool operator==(const TMessage&) const = default;
    };

    void ShowMessageBox(const std::string& text, const std::string& title,
                        TMessageIcon icon) override;
    void OpenInTextEditor(const std::string& path) override;
    // Runs the operation at once, cancelling it at CancelProgressAt.
    bool RunWithProgress(const std::string& text, std::uint64_t total,
                         const std::function<bool(IProgressReport&)>& operation) override;

    std::vector<TMessage> Messages;
    std::vector<std::string> OpenedFiles;
    // When set, a long operation is cancelled once it reports this many steps.
    std::optional<std::uint64_t> CancelProgressAt;
};

const char* IconName(TMessageIcon icon);
