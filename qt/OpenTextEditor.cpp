/*
 * Opens a file in a text editor without waiting: on Windows through the shell with Notepad and the
 * owner's native window, elsewhere as a local file URL passed to the desktop's default handler.
 */
#include "OpenTextEditor.h"

#include <QWidget>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

void OpenTextEditor(const std::string& relativePath, QWidget* owner) {
    const std::string parameters = ".\\" + relativePath;
    const auto window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    ShellExecuteA(window, "Open", "notepad.exe", parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

#else
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void OpenTextEditor(const std::string& relativePath, QWidget*) {
    const QString path = QFileInfo(QString::fromStdString(relativePath)).absoluteFilePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
#endif
