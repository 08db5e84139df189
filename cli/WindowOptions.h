#pragma once

#include <string>
#include <vector>

// Whether the arguments ask for the window: none at all, or only the
// toolkit's own options (-style fusion, -platform xcb, -reverse, ...), which
// the window program understands and the command line does not.
bool ArgumentsAreForTheWindow(const std::vector<std::string>& arguments);
