#pragma once

#include <QPointer>
#include <QWidget>

#include "PlatformServices.h"

// The platform services with real Qt dialogs: modal message boxes over the
// window, a progress dialog for long exports, and the desktop's text editor.
class QtPlatformServices : public IPlatformServices {
public:
    void SetParentWindow(QWidget* window) { parent_ = window; }

    void MessageBox(const std::string& text, const std::string& title, TMessageIcon icon) override;
    void OpenInTextEditor(const std::string& path) override;
    std::unique_ptr<IProgressReport> BeginProgress(const std::string& text,
                                                   std::uint64_t total) override;

private:
    QPointer<QWidget> parent_;
};

// Qt shows "\n" as a line break; the form's texts use CR LF.
QString ToDisplayText(const std::string& text);
