// Choosing how to write an export's target on Windows, and writing it.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <windows.h>

#include "OutputFile.h"
#include "TemporaryFileName.h"

namespace fs = std::filesystem;

namespace {

// Binary, so no newline translation, and not inherited by child processes; the read and write bits
// apply only when _O_CREAT creates the file.
int OpenForWriting(const fs::path& path, int flags) {
    return _wopen(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT | flags, _S_IREAD | _S_IWRITE);
}

} // namespace

TOutputFile::TOutputFile(TStandardOutputTag)
    : shown_("standard output"), mode_(TMode::Direct), fd_(1), ownsDescriptor_(false) {
    // Binary mode keeps the C runtime from turning each newline into a carriage return and
    // newline.
    _setmode(fd_, _O_BINARY);
}

TOutputFile::TOutputFile(const fs::path& target) : shown_(FullPath(target)) {
    std::error_code statusError;
    // A status that cannot be read counts as absent, so creating the temporary file reports the
    // reason.
    const fs::file_status status = fs::status(shown_, statusError);
    if (fs::is_directory(status))
        Fail("Cannot create file", EISDIR);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        mode_ = TMode::Direct; // a device such as NUL or CON
        fd_ = OpenForWriting(shown_, 0);
        if (fd_ < 0)
            Fail("Cannot create file", errno);
        return;
    }
    if (exists) {
        // Refuses a read-only file, as truncating it would.
        const int probe = OpenForWriting(shown_, 0);
        if (probe < 0)
            Fail("Cannot create file", errno);
        // Closed without truncating: a target that then takes a temporary file keeps its contents
        // until Commit.
        _close(probe);
    }
    OpenReplacement(shown_, exists);
    if (mode_ == TMode::InPlace) {
        fd_ = OpenForWriting(shown_, _O_TRUNC);
        if (fd_ < 0)
            Fail("Cannot create file", errno);
    }
}

void TOutputFile::OpenReplacement(const fs::path& destination, bool targetExists) {
    finalName_ = destination.filename().string();
    int error = 0;
    constexpr int Attempts = 16;
    for (int attempt = 0; attempt < Attempts && fd_ < 0; ++attempt) {
        temporaryName_ = TemporaryFileName(finalName_, RandomFileSuffix());
        // _O_EXCL never reuses a file that already has this name; only such a collision (EEXIST)
        // tries another name, up to 16 times.
        fd_ = OpenForWriting(destination.parent_path() / temporaryName_, _O_CREAT | _O_EXCL);
        error = errno;
        if (fd_ < 0 && error != EEXIST)
            break;
    }
    if (fd_ < 0) {
        // Cleared so that Discard cannot remove a file of that name this writer did not create.
        temporaryName_.clear();
        if (targetExists && error == EACCES) {
            mode_ = TMode::InPlace;
            return;
        }
        Fail("Cannot create file", error);
    }
    mode_ = TMode::Replace;
}

TOutputFile::~TOutputFile() {
    Discard();
}

void TOutputFile::Discard() noexcept {
    if (fd_ >= 0 && ownsDescriptor_)
        _close(fd_);
    fd_ = -1;
    if (!temporaryName_.empty()) {
        std::error_code ignored;
        fs::remove(shown_.parent_path() / temporaryName_, ignored);
        temporaryName_.clear();
    }
}

void TOutputFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // _write takes an unsigned count and returns an int, so each call is capped at 1 GiB; a 3
        // GiB buffer takes at least three calls.
        constexpr std::size_t LargestWrite = 1U << 30;
        const auto chunk = static_cast<unsigned>(std::min(bytes.size(), LargestWrite));
        const int written = _write(fd_, bytes.data(), chunk);
        if (written < 0)
            Fail("Cannot write file", errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TOutputFile::Commit() {
    if (mode_ == TMode::Direct) {
        // Taken out first so that the Discard in Fail does not close it again.
        const int fd = std::exchange(fd_, -1);
        if (ownsDescriptor_ && _close(fd) != 0)
            Fail("Cannot write file", errno);
        return;
    }
    // _commit flushes the file to the disk (FlushFileBuffers).
    if (_commit(fd_) != 0 || _close(std::exchange(fd_, -1)) != 0)
        Fail("Cannot write file", errno);
    if (mode_ == TMode::InPlace)
        return;
    const fs::path temporary = shown_.parent_path() / temporaryName_;
    // Replaces the old file in one step and returns only once the move has been flushed.
    if (!MoveFileExW(temporary.c_str(), shown_.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // The reason comes from GetLastError, as MoveFileExW sets no errno, and is read before
        // Discard makes other calls.
        const std::string reason = std::system_category().message(static_cast<int>(GetLastError()));
        Discard();
        throw EFileError("Cannot create file \"" + ShownText() + "\". " + reason, reason);
    }
    temporaryName_.clear();
}
