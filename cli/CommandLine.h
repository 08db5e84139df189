#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of the command line.
enum TExitStatus : int {
    ExitNoMessageBox = 0,
    ExitMessageBox = 1, // its text went to standard error
    ExitUsage = 2,      // a malformed command line, or no window could be opened
    ExitOutputFailed = 3,
};

// The calculator without a window: builds the same form over recording
// platform services, applies the arguments as a user's paste would, runs one
// operation as the user's click would and prints the result. Returns the exit
// status.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
