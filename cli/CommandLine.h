#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The calculator without a window: builds the same form over recording
// platform services, applies the arguments as a user's paste would, runs one
// operation and prints the result. Returns the exit status: 0 when no message
// box was shown, 1 when one was, 2 for a malformed command line.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
