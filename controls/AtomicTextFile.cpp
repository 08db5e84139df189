#include "AtomicTextFile.h"

#include <cerrno>
#include <cstring>
#include <random>

namespace {

// Creates the file, never reusing one that is already there; the Windows C
// runtime that mingw links knows no "x", so there the random name must do.
#ifdef _WIN32
constexpr const char* CreateNewFileMode = "wb";
#else
constexpr const char* CreateNewFileMode = "wbx";
#endif

std::filesystem::path TemporaryBeside(const std::filesystem::path& target, unsigned attempt) {
    std::random_device seed;
    auto name = target.filename().string() + "." + std::to_string(seed() ^ attempt) + ".tmp";
    return target.parent_path() / name;
}

} // namespace

namespace {

// The full path names the file in messages; a current folder that no longer
// exists leaves the path as given, and creating the file then reports why.
std::filesystem::path FullPath(const std::filesystem::path& path) {
    std::error_code error;
    auto full = std::filesystem::absolute(path, error);
    return error ? path : full;
}

} // namespace

TAtomicTextFile::TAtomicTextFile(const std::filesystem::path& target) : target_(FullPath(target)) {
    int error = 0;
    for (unsigned attempt = 0; attempt < 16 && !file_; ++attempt) {
        temporary_ = TemporaryBeside(target_, attempt);
        file_ = std::fopen(temporary_.string().c_str(), CreateNewFileMode);
        error = errno;
        if (!file_ && error != EEXIST)
            break;
    }
    if (!file_)
        Fail("Cannot create file", error);
}

TAtomicTextFile::~TAtomicTextFile() {
    if (file_) {
        std::fclose(file_);
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

void TAtomicTextFile::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        Fail("Cannot write file", errno);
}

void TAtomicTextFile::Commit() {
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) {
        const int error = errno;
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        Fail("Cannot write file", error);
    }
    std::error_code renameError;
    std::filesystem::rename(temporary_, target_, renameError);
    if (renameError) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        throw EFileError("Cannot create file \"" + target_.string() + "\". " +
                         renameError.message());
    }
}

void TAtomicTextFile::Fail(const char* what, int error) const {
    throw EFileError(std::string(what) + " \"" + target_.string() + "\". " + std::strerror(error));
}
