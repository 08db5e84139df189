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

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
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
