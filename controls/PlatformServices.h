#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum class TMessageIcon { Error, Warning, Information };

// Reports the progress of a long operation; Advance returns false once the
// user has asked to cancel.
class IProgressReport {
public:
    virtual ~IProgressReport() = default;
    virtual bool Advance(std::uint64_t done) = 0;
};

// When a window shows a long operation's progress: at once for an operation
// expected to take longer than ProgressDelayMs (estimated at the export's
// speed, on the slow side), otherwise once it has run that long after all.
inline constexpr unsigned ProgressDelayMs = 300;
inline constexpr bool ProgressShowsAtOnce(std::uint64_t steps) {
    constexpr std::uint64_t EstimatedStepsPerSecond = 5'000'000;
    return steps > EstimatedStepsPerSecond * ProgressDelayMs / 1000;
}

// What the form needs from the desktop it runs on. The Qt window implements it
// with real dialogs; tests and the command line use TRecordingServices.
class IPlatformServices {
public:
    virtual ~IPlatformServices() = default;

    // A modal message box with one OK button.
    virtual void ShowMessageBox(const std::string& text, const std::string& title,
                                TMessageIcon icon) = 0;

    // Starts the desktop's text editor on a file; does not wait, reports nothing.
    virtual void OpenInTextEditor(const std::string& path) = 0;

    // Runs a long operation of `total` steps, which reports its progress
    // (and learns of a cancel) through the report it is given. Returns what
    // the operation returned and passes its failure on. A window runs it off
    // its event loop and shows a cancellable progress dialog when it takes a
    // while; the operation must then touch nothing the window shows but may
    // read it, since the window takes no input meanwhile.
    virtual bool RunWithProgress(const std::string& text, std::uint64_t total,
                                 const std::function<bool(IProgressReport&)>& operation) = 0;
};
