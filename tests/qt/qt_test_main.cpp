// GoogleTest's main with a QApplication, on the offscreen platform unless
// another one is asked for, so the Qt tests need no display.
#include <QApplication>
#include <gtest/gtest.h>

#include "Translations.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallChineseQtTranslations(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
