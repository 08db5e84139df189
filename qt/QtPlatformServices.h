#pragma once

#include <QPointer>
#include <QWidget>

#include "PlatformServices.h"

// The platform services with real Qt dialogs: modal message boxes over the
// window, long operations on a worker thread behind a cancellable progress
// dialog, and the desktop's text editor.
class QtPlatformServices : public IPlatformServices {
public:
    void SetParentWindow(QWidget* window) { parent_ = window; }

    void ShowMessageBox(const std::string& text, const std::string& title,
                        TMessageIcon icon) override;
    void OpenInTextEditor(const std::string& path) override;
    bool RunWithProgress(const std::string& text, std::uint64_t total,
                         const std::function<bool(IProgressReport&)>& operation) override;

private:
    QPointer<QWidget> parent_;
};

// Qt shows "\n" as a line break; the form's texts use CR LF.
QString ToDisplayText(const std::string& text);
