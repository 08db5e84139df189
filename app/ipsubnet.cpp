// The command-line program: with arguments it calculates without a window;
// without them (or with only the toolkit's own options) it becomes the
// window program installed beside it. It links no GUI toolkit, so a
// calculation starts as fast as a small C tool.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "WindowLauncher.h"
#include "WindowOptions.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

int RunProgram(const std::vector<std::string>& arguments) {
    if (ArgumentsAreForTheWindow(arguments))
        return StartWindowProgram(arguments, std::cerr);

#ifdef SIGXFSZ
    // A file size limit then makes the export's write fail with "File too
    // large", which is reported, instead of ending the process silently.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::ios::sync_with_stdio(false);
    return RunCommandLine(arguments, std::cout, std::cerr);
}

} // namespace

#ifdef _WIN32
// On Windows the arguments arrive as UTF-16 and become the UTF-8 the form
// uses; the output is UTF-8, byte for byte the same as on Linux, which
// cmd.exe and PowerShell show as Chinese with the console's UTF-8 page.
int wmain(int argc, wchar_t* argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(length), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, argument.data(), length, nullptr, nullptr);
        argument.resize(argument.size() - 1); // the terminating zero
        arguments.push_back(std::move(argument));
    }
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return RunProgram(arguments);
}
#else
int main(int argc, char* argv[]) {
    return RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
