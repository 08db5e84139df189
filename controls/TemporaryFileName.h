#pragma once

#include <string>

// The name of a temporary file written beside `targetName` before it is
// renamed into place: hidden, with the target's name in it so that a person
// recognises it, and never longer than the 255 bytes a file name may have
// (a long target name is shortened at a character boundary).
std::string TemporaryFileName(const std::string& targetName, const std::string& uniqueSuffix);

// Six random letters and digits, different on every call.
std::string RandomFileSuffix();
