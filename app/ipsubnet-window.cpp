// The window program: the calculator window drawn with Qt.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "QtPlatformServices.h"
#include "Texts.h"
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
        std::fwrite(CommandLineTexts::NoDisplay.data(), 1, CommandLineTexts::NoDisplay.size(),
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
