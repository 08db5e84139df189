// What the export's file writer does alike on every platform.
#include "OutputFile.h"

#include <cstring>

std::filesystem::path TOutputFile::FullPath(const std::filesystem::path& path) {
    // The full path names the file in messages; a current folder that no
    // longer exists leaves the path as given, and opening the file then
    // reports why.
    std::error_code error;
    auto full = std::filesystem::absolute(path, error);
    return error ? path : full;
}

std::string TOutputFile::ShownText() const {
    // UTF-8 on every platform, as every text of the form.
    const std::u8string text = shown_.u8string();
    return std::string(text.begin(), text.end());
}

void TOutputFile::Fail(const char* what, int error) {
    // Closing and removing first: a constructor that throws runs no destructor.
    Discard();
    const std::string reason = std::strerror(error);
    throw EFileError(std::string(what) + " \"" + ShownText() + "\". " + reason, reason);
}
