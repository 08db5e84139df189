#pragma once

#include <cstdint>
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

// What the form needs from the desktop it runs on. The Qt window implements it
// with real dialogs; tests and the command line use TRecordingServices.
class IPlatformServices {
public:
    virtual ~IPlatformServices() = default;

    // A modal message box with one OK button.
    virtual void MessageBox(const std::string& text, const std::string& title,
                            TMessageIcon icon) = 0;

    // Starts the desktop's text editor on a file; does not wait, reports nothing.
    virtual void OpenInTextEditor(const std::string& path) = 0;

    // Progress of a long operation over `total` steps; may show nothing at all
    // when the operation finishes quickly.
    virtual std::unique_ptr<IProgressReport> BeginProgress(const std::string& text,
                                                           std::uint64_t total) = 0;
};
