#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Replaces this process by the window program, `ipsubnet-window` in the
// folder of the running executable (never looked up through PATH or a
// shell), passing `arguments` on. Returns only when that fails, with the
// exit status after telling why on `err`: 2 when there is no display to
// open a window on, or the window program cannot be started.
int StartWindowProgram(const std::vector<std::string>& arguments, std::ostream& err);
