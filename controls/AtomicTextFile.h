#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A failure to create or write a file; the message names the file's full path
// and the system's reason.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a file so that readers only ever see the old contents or the complete
// new ones: the text goes to a temporary file in the same folder, which Commit
// renames over the target. A writer destroyed before Commit removes the
// temporary file and leaves the target untouched.
class TAtomicTextFile {
public:
    explicit TAtomicTextFile(const std::filesystem::path& target);
    TAtomicTextFile(const TAtomicTextFile&) = delete;
    TAtomicTextFile& operator=(const TAtomicTextFile&) = delete;
    ~TAtomicTextFile();

    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail(const char* what, int error) const;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
};
