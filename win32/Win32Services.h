#pragma once

#include <windows.h>

#include <atomic>

#include "PlatformServices.h"

// The platform services of the Win32 window: MessageBoxW boxes over it, long
// operations on a worker thread behind a progress window with a cancel
// button (the window keeps its message loop and takes no input meanwhile),
// and the text editor started through the shell.
class Win32Services : public IPlatformServices {
public:
    void SetOwner(HWND owner) { owner_ = owner; }

    void ShowMessageBox(const std::string& text, const std::string& title,
                        TMessageIcon icon) override;
    void OpenInTextEditor(const std::string& path) override;
    bool RunWithProgress(const std::string& text, std::uint64_t total,
                         const std::function<bool(IProgressReport&)>& operation) override;

    // Whether a long operation runs, and asking it to stop (closing the
    // window does so).
    bool OperationRunning() const { return running_; }
    void CancelOperation() { cancelled_.store(true); }
    // Closes the owner window once the running operation has stopped.
    void CloseOwnerAfterOperation() { closeOwner_ = true; }

    // The editor's path: notepad.exe in the system folder, never one found
    // beside the export or on the search path.
    static std::string EditorPath();

private:
    HWND owner_ = nullptr;
    bool running_ = false;
    bool closeOwner_ = false;
    std::atomic<bool> cancelled_{false};
};
