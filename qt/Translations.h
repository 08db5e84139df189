#pragma once

class QCoreApplication;

// Loads Qt's own Simplified Chinese texts (message box buttons, context
// menus, dialogs) from the system's Qt translations, so that the standard
// texts match the window's language. Returns false when they are missing.
bool InstallChineseQtTranslations(QCoreApplication& application);
