#pragma once

#include <string>

class QWidget;

// Opens a file in the desktop's text editor without waiting for it and
// without reporting a failed launch. On Windows this is Notepad, started by
// the shell on ".\<file>" in the current folder; elsewhere the desktop's
// default application for the file, started without any shell.
void OpenTextEditor(const std::string& relativePath, QWidget* owner);
