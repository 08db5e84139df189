#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// A failure to create or write a file; the message names the file's full path
// and the system's reason.
class EFileError : public std::runtime_error {
public:
    EFileError(const std::string& message, std::string reason)
        : std::runtime_error(message), reason_(std::move(reason)) {}
    // The system's reason alone.
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

struct TStandardOutputTag {};
inline constexpr TStandardOutputTag StandardOutput{};

// Writes a text file the way its target calls for, so an export never
// replaces the wrong thing and never leaves debris:
// - no file, or a regular file: a hidden temporary file beside it is written,
//   flushed to the disk and renamed into place, keeping the old file's mode
//   and, where the process may, its owner and group; until Commit the old
//   file stays whole, and a writer destroyed (or a process ended by SIGINT,
//   SIGTERM or SIGHUP) before Commit removes the temporary file;
// - a symbolic link: the file it names is written that way, the link stays;
// - a regular file with other hard links, or in a folder where no temporary
//   file can be created: the file is truncated and written in place;
// - a character device, FIFO or socket: written directly, never replaced;
// - a folder, or a file the user may not write: refused.
class TOutputFile {
public:
    enum class TMode { Replace, InPlace, Direct };

    explicit TOutputFile(const std::filesystem::path& target);
    // The process's standard output, written directly.
    explicit TOutputFile(TStandardOutputTag);
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;
    ~TOutputFile();

    void Write(std::string_view bytes);
    // Makes the written bytes the file's contents; throws EFileError.
    void Commit();

    TMode Mode() const { return mode_; }
    // The name that messages use: the target's full path as given.
    const std::filesystem::path& Shown() const { return shown_; }

private:
    static std::filesystem::path FullPath(const std::filesystem::path& path);
    std::string ShownText() const;
    [[noreturn]] void Fail(const char* what, int error);
    void OpenReplacement(const std::filesystem::path& destination, bool targetExists);
    void NoTemporaryFile(int error, bool targetExists);
    void Discard() noexcept;
    void StartWriteBack() noexcept;

    std::filesystem::path shown_;
    TMode mode_ = TMode::Direct;
    int fd_ = -1;
    bool ownsDescriptor_ = true;
    std::uint64_t written_ = 0;
    std::uint64_t writtenBack_ = 0;

    // Replace mode: the folder, the temporary and final names in it, and the
    // old file's attributes to carry over.
    int folderFd_ = -1;
    std::string temporaryName_;
    std::string finalName_;
    bool keepAttributes_ = false;
    unsigned oldMode_ = 0;
    unsigned oldOwner_ = 0;
    unsigned oldGroup_ = 0;
    int cleanupSlot_ = -1;
};
