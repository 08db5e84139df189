#include <QApplication>
#include <iostream>

#include "CommandLine.h"
#include "QtPlatformServices.h"
#include "Unit1.h"
#include "ZelvanWindow.h"

namespace {

int RunWindow(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ipsubnet"));

    QtPlatformServices services;
    TfrmZelvan frmZelvan(services);
    ZelvanWindow window(frmZelvan);
    services.SetParentWindow(&window);
    window.show();
    return QApplication::exec();
}

} // namespace

// Without arguments the calculator window opens; with arguments the command
// line runs the same calculator and never touches a display.
int main(int argc, char* argv[]) {
    if (argc > 1) {
        std::ios::sync_with_stdio(false);
        return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                              std::cerr);
    }
    return RunWindow(argc, argv);
}
