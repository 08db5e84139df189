// The window program: the calculator window drawn with Qt.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "QtPlatformServices.h"
#include "Translations.h"
#include "Unit1.h"
#include "ZelvanWindow.h"

namespace {

bool applicationCreated = false;

// Qt ends the process with abort() when no platform (no display) can be
// opened; say what is wrong and how to calculate without a window instead.
void ReportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg && !applicationCreated) {
        std::fputs("ipsubnet: 找不到图形显示，无法打开计算器窗口。\n"
                   "不打开窗口也可以在命令行中计算，例如：ipsubnet 192.168.1.77/26 --list\n"
                   "详见 ipsubnet --help。\n",
                   stderr);
        std::_Exit(2);
    }
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    // Writes past a file size limit fail with "File too large", which the
    // export reports, and a pipe closed by its reader fails with EPIPE,
    // instead of either ending the window.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const QtMessageHandler qtHandler = qInstallMessageHandler(ReportMissingDisplay);
    QApplication application(argc, argv);
    applicationCreated = true;
    qInstallMessageHandler(qtHandler);
    QApplication::setApplicationName(QStringLiteral("ipsubnet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ipsubnet.Calculator"));
    InstallChineseQtTranslations(application);

    QtPlatformServices services;
    TfrmZelvan frmZelvan(services);
    ZelvanWindow window(frmZelvan);
    services.SetParentWindow(&window);
    window.show();
    return QApplication::exec();
}
