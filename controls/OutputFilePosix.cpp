// Choosing how to write an export's target on POSIX systems, and writing it.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include "OutputFile.h"
#include "SignalCleanup.h"
#include "TemporaryFileName.h"

namespace fs = std::filesystem;

namespace {

// Follows symbolic links to the name they finally lead to, which need not
// exist (a dangling link names the file to create).
fs::path FollowLinks(fs::path path) {
    constexpr int LongestChain = 40; // as the kernel allows
    for (int hop = 0; hop < LongestChain; ++hop) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::error_code error;
        const fs::path link = fs::read_symlink(path, error);
        if (error)
            return path;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

int OpenFolder(const fs::path& folder) {
    const std::string name = folder.empty() ? "." : folder.string();
    int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#ifdef O_PATH
    // A folder the user may write but not list still takes a temporary file.
    if (fd < 0 && errno == EACCES)
        fd = open(name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
    return fd;
}

int ConnectSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (name.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool SameFile(const struct stat& a, const fs::path& path) {
    struct stat b {};
    return stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

TOutputFile::TOutputFile(TStandardOutputTag)
    : shown_("standard output"), mode_(TMode::Direct), fd_(STDOUT_FILENO), ownsDescriptor_(false) {}

TOutputFile::TOutputFile(const fs::path& target) : shown_(FullPath(target)) {
    struct stat info {};
    if (stat(shown_.c_str(), &info) != 0) {
        if (errno != ENOENT)
            Fail("Cannot create file", errno);
        OpenReplacement(FollowLinks(shown_), false);
        return;
    }
    if (S_ISDIR(info.st_mode))
        Fail("Cannot create file", EISDIR);
    if (!S_ISREG(info.st_mode)) {
        mode_ = TMode::Direct;
        fd_ = S_ISSOCK(info.st_mode) ? ConnectSocket(shown_)
                                     : open(shown_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            Fail("Cannot create file", errno);
        return;
    }

    // Opening the file for writing asks exactly what truncating it would: a
    // file the user may not write is refused here, as it would be there.
    fd_ = open(shown_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        Fail("Cannot create file", errno);
    const fs::path destination = FollowLinks(shown_);
    // A file with other hard links keeps them only when written in place; a
    // name that leads elsewhere than the open file (a descriptor of a
    // deleted file) has nothing to rename over.
    if (info.st_nlink == 1 && SameFile(info, destination)) {
        keepAttributes_ = true;
        oldMode_ = info.st_mode & 07777U;
        oldOwner_ = info.st_uid;
        oldGroup_ = info.st_gid;
        const int openFd = fd_;
        fd_ = -1;
        try {
            OpenReplacement(destination, true);
        } catch (...) {
            close(openFd);
            throw;
        }
        if (mode_ == TMode::Replace) {
            close(openFd);
            return;
        }
        fd_ = openFd;
    }
    mode_ = TMode::InPlace;
    if (ftruncate(fd_, 0) != 0)
        Fail("Cannot create file", errno);
}

// Creates the temporary file beside `destination`, or leaves mode_ InPlace
// (see NoTemporaryFile).
void TOutputFile::OpenReplacement(const fs::path& destination, bool targetExists) {
    folderFd_ = OpenFolder(destination.parent_path());
    if (folderFd_ < 0)
        return NoTemporaryFile(errno, targetExists);
    finalName_ = destination.filename().string();
    const TEndingSignalsHeld held;
    int error = 0;
    constexpr int Attempts = 16;
    for (int attempt = 0; attempt < Attempts && fd_ < 0; ++attempt) {
        temporaryName_ = TemporaryFileName(finalName_, RandomFileSuffix());
        // 0666 lets the umask decide a new file's mode, as creating it would.
        fd_ = openat(folderFd_, temporaryName_.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        error = errno;
        if (fd_ < 0 && error != EEXIST)
            break;
    }
    if (fd_ < 0)
        return NoTemporaryFile(error, targetExists);
    mode_ = TMode::Replace;
    cleanupSlot_ = RemoveOnSignal(folderFd_, temporaryName_.c_str());
}

// The folder takes no temporary file: a target that exists, in a folder the
// user may not write, is written in place (mode_ InPlace, for the caller);
// anything else is refused with the reason.
void TOutputFile::NoTemporaryFile(int error, bool targetExists) {
    if (folderFd_ >= 0)
        close(std::exchange(folderFd_, -1));
    temporaryName_.clear();
    if (!targetExists || (error != EACCES && error != EPERM))
        Fail("Cannot create file", error);
    mode_ = TMode::InPlace;
}

TOutputFile::~TOutputFile() {
    Discard();
}

void TOutputFile::Discard() noexcept {
    if (fd_ >= 0 && ownsDescriptor_)
        close(fd_);
    fd_ = -1;
    if (!temporaryName_.empty()) {
        unlinkat(folderFd_, temporaryName_.c_str(), 0);
        temporaryName_.clear();
    }
    ForgetOnSignal(cleanupSlot_);
    cleanupSlot_ = -1;
    if (folderFd_ >= 0)
        close(folderFd_);
    folderFd_ = -1;
}

void TOutputFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail("Cannot write file", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        written_ += static_cast<std::uint64_t>(written);
    }
    StartWriteBack();
}

// Hands what was written so far to the disk in the background, so that the
// flush at Commit waits only for the last part of a large file.
void TOutputFile::StartWriteBack() noexcept {
#ifdef SYNC_FILE_RANGE_WRITE
    constexpr std::uint64_t WriteBackStep = 8U << 20;
    if (mode_ == TMode::Direct || written_ - writtenBack_ < WriteBackStep)
        return;
    (void)sync_file_range(fd_, static_cast<off_t>(writtenBack_),
                          static_cast<off_t>(written_ - writtenBack_), SYNC_FILE_RANGE_WRITE);
    writtenBack_ = written_;
#endif
}

void TOutputFile::Commit() {
    if (mode_ == TMode::Direct) {
        const int fd = std::exchange(fd_, -1);
        if (ownsDescriptor_ && close(fd) != 0 && errno != EINTR)
            Fail("Cannot write file", errno);
        return;
    }
    if (keepAttributes_ && mode_ == TMode::Replace) {
        // Owner first: changing it clears set-user-ID bits that fchmod restores.
        if (fchown(fd_, oldOwner_, oldGroup_) != 0)
            (void)fchown(fd_, static_cast<uid_t>(-1), oldGroup_);
        (void)fchmod(fd_, oldMode_);
    }
    if (fsync(fd_) != 0 || close(std::exchange(fd_, -1)) != 0)
        Fail("Cannot write file", errno);
    if (mode_ == TMode::InPlace)
        return;
    if (renameat(folderFd_, temporaryName_.c_str(), folderFd_, finalName_.c_str()) != 0)
        Fail("Cannot create file", errno);
    temporaryName_.clear();
    ForgetOnSignal(std::exchange(cleanupSlot_, -1));
    // The rename itself reaches the disk with the folder; some file systems
    // cannot sync a folder, and the file is in place all the same.
    (void)fsync(folderFd_);
    close(std::exchange(folderFd_, -1));
}
