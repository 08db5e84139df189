/*
 * Starts the separate window program that sits beside the running executable, after checking that
 * a display is available. On POSIX, execv replaces the process, so StartWindowProgram returns only
 * on failure. On Windows the program is spawned without waiting and this process exits with 0.
 * Either failure prints the reason from errno and returns 2.
 */
#include "WindowLauncher.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "Texts.h"

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char* WindowProgramName = "ipsubnet-window.exe";

fs::path RunningExecutable() {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return path;
}

// No display check is made on Windows.
bool HasDisplay(const std::vector<std::string>&) {
    return true;
}
#else
constexpr const char* WindowProgramName = "ipsubnet-window";

fs::path RunningExecutable() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a platform named on the command line or in the environment, the
// window needs an X or Wayland display.
bool HasDisplay(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        // A Qt -platform option, given separately or with "=", counts as naming the platform.
        if (argument == "-platform" || argument.starts_with("-platform="))
            return true;
    }
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}
#endif

} // namespace

int StartWindowProgram(const std::vector<std::string>& arguments, std::ostream& err) {
    if (!HasDisplay(arguments)) {
        err << CommandLineTexts::NoDisplay;
        return 2;
    }
    const fs::path program = RunningExecutable().parent_path() / WindowProgramName;
    const std::string programText = program.string();
    std::vector<char*> argv;
    // execv takes non-const char pointers. The strings point into programText and arguments, which
    // live until the exec or spawn call.
    argv.push_back(const_cast<char*>(programText.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
#ifdef _WIN32
    // The window runs on its own; the console gets its prompt back at once.
    if (_spawnv(_P_NOWAIT, programText.c_str(), argv.data()) != -1)
        std::exit(0);
#else
    execv(programText.c_str(), argv.data());
#endif
    err << CommandLineTexts::CannotStartWindow << programText << "：" << std::strerror(errno)
        << "\n";
    return 2;
}
