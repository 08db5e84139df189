/*
 * Loads Qt's qtbase_zh_CN catalogue from the Qt installation's translations folder and installs it
 * for the whole application.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallChineseQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is freed at once, so nothing is installed or left
        // parented to the application.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
