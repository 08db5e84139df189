/*
 * Carries out the platform services with Qt, each parented to the window given to SetParentWindow.
 * The window is held in a QPointer, so it reads as null if unset or destroyed.
 */
#include "QtPlatformServices.h"

#include <QMessageBox>

#include "LongOperation.h"
#include "OpenTextEditor.h"

QString ToDisplayText(const std::string& text) {
    // Turns each CR LF pair into LF; a lone CR or LF stays as it is.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

namespace {

QMessageBox::Icon ToQtIcon(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Error:
        return QMessageBox::Critical;
    case TMessageIcon::Warning:
        return QMessageBox::Warning;
    case TMessageIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only for a value outside the three listed cases.
    return QMessageBox::Critical;
}

} // namespace

void QtPlatformServices::ShowMessageBox(const std::string& text, const std::string& title,
                                        TMessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), ToDisplayText(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

void QtPlatformServices::OpenInTextEditor(const std::string& path) {
    OpenTextEditor(path, parent_);
}

bool QtPlatformServices::RunWithProgress(const std::string& text, std::uint64_t total,
                                         const std::function<bool(IProgressReport&)>& operation) {
    // ProgressShowsAtOnce decides from the total whether the dialog appears at once; otherwise it
    // appears after ProgressDelayMs.
    LongOperation running(parent_, QString::fromStdString(text), total, ProgressShowsAtOnce(total),
                          static_cast<int>(ProgressDelayMs));
    return running.Run(operation);
}
