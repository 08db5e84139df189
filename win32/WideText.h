#pragma once

#include <string>
#include <string_view>

// The form's texts are UTF-8; Windows' W functions take UTF-16. Texts cross
// here, at the boundary of the Win32 view, and nowhere else.
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);
