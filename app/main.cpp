#include <QApplication>

#include "QtPlatformServices.h"
#include "Unit1.h"
#include "ZelvanWindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ipsubnet"));

    QtPlatformServices services;
    TfrmZelvan frmZelvan(services);
    ZelvanWindow window(frmZelvan);
    services.SetParentWindow(&window);
    window.show();
    return QApplication::exec();
}
