/*
 * Tests TOutputFile against each kind of target: a missing file, regular files with various owners
 * and modes, hard and symbolic links, a device, a FIFO, a socket, a folder and a path through a
 * file. A regular file is replaced through a temporary file beside it, but a hard-linked file, one
 * in a folder the user cannot write, and files that aren't regular are written in place. Refusals
 * reach the caller as EFileError, naming the path and the system's reason. Each case checks the
 * contents afterwards and that no temporary name is left behind. TemporaryFileName's shortening of
 * long names is checked too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>

#include "AsOtherUser.h"
#include "OutputFile.h"
#include "TemporaryFileName.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NewText = "new rows\r\n";

// Writes NewText to `target` and returns "" or the failure's message.
std::string WriteNewText(const fs::path& target) {
    try {
        TOutputFile file(target);
        file.Write(NewText);
        file.Commit();
        return "";
    } catch (const EFileError& error) {
        return error.what();
    }
}

struct stat StatOf(const fs::path& path) {
    struct stat info {};
    // lstat, so a symbolic link is described itself rather than the file it names; on failure the
    // zeroed struct is returned.
    lstat(path.c_str(), &info);
    return info;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class OutputFile : public ::testing::Test {
protected:
    // A fixed umask of 022 makes a newly created file 0644, which the first case checks; TearDown
    // restores the earlier mask.
    void SetUp() override { previousMask = umask(022); }
    void TearDown() override { umask(previousMask); }

    void WriteOld(const fs::path& path, unsigned mode = 0644) {
        std::ofstream(path, std::ios::binary) << "old";
        // chmod after writing, so the mode is exact whatever the umask.
        chmod(path.c_str(), mode);
    }

    mode_t previousMask = 0;
    TTestFolder testFolder{"output-file"};
    const fs::path& folder = testFolder.Path();
    const fs::path target = folder / "ipList.txt";
};

// What each kind of target holds after an export, and the message if any.
TEST_F(OutputFile, EachKindOfTarget) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool asNobody;
        std::string message; // empty: the export succeeds
        std::function<void()> check;
        std::vector<std::string> names; // the folder afterwards
        fs::path written = {};          // when not the target itself
    };
    // Start of each refusal's message: the path in quotes, then the system's reason.
    const std::string cannotCreate = "Cannot create file \"" + target.string() + "\". ";
    const fs::path elsewhere = folder / "real.txt";
    const std::vector<std::string> justTarget = {"ipList.txt"};
    const std::vector<std::string> targetAndReal = {"ipList.txt", "real.txt"};

    const Case cases[] = {
        {"no file: created with the umask's mode", [] {}, false, "",
         [&] {
             EXPECT_EQ(ReadFileBytes(target), NewText);
             EXPECT_EQ(StatOf(target).st_mode & 07777, 0644U);
         },
         justTarget},
        {"regular file: replaced", [&] { WriteOld(target); }, false, "",
         [&] { EXPECT_EQ(ReadFileBytes(target), NewText); }, justTarget},
        {"0600 file of another user: mode and owner kept",
         [&] {
             WriteOld(target, 0600);
             ASSERT_EQ(chown(target.c_str(), NobodyUser, NobodyGroup), 0);
         },
         false, "",
         [&] {
             const struct stat info = StatOf(target);
             EXPECT_EQ(info.st_mode & 07777, 0600U);
             EXPECT_EQ(info.st_uid, NobodyUser);
             EXPECT_EQ(info.st_gid, NobodyGroup);
             EXPECT_EQ(ReadFileBytes(target), NewText);
         },
         justTarget},
        {"0444 file in the user's folder: refused",
         [&] {
             // Nobody owns the folder and runs the export, so a temporary file could be created
             // and renamed; the read-only 0444 file is still refused, not replaced.
             ASSERT_EQ(chown(folder.c_str(), NobodyUser, NobodyGroup), 0);
             WriteOld(target, 0444);
             ASSERT_EQ(chown(target.c_str(), NobodyUser, NobodyGroup), 0);
         },
         true, cannotCreate + "Permission denied", [&] { EXPECT_EQ(ReadFileBytes(target), "old"); },
         justTarget},
        {"another user's file without write permission: refused",
         [&] {
             // The folder is nobody's but the 0644 file belongs to the test user, so nobody may
             // not write it and the export is refused.
             ASSERT_EQ(chown(folder.c_str(), NobodyUser, NobodyGroup), 0);
             WriteOld(target, 0644);
         },
         true, cannotCreate + "Permission denied", [&] { EXPECT_EQ(ReadFileBytes(target), "old"); },
         justTarget},
        {"writable file in a folder the user cannot write: written in place",
         [&] {
             // The folder stays the test user's, so nobody cannot create a temporary file there
             // but may write the file it owns; it is overwritten in place and keeps its owner.
             WriteOld(target, 0644);
             ASSERT_EQ(chown(target.c_str(), NobodyUser, NobodyGroup), 0);
         },
         true, "",
         [&] {
             EXPECT_EQ(ReadFileBytes(target), NewText);
             EXPECT_EQ(StatOf(target).st_uid, NobodyUser);
         },
         justTarget},
        {"hard link: written in place, both names see it",
         [&] {
             WriteOld(elsewhere);
             // Replacing the file would split the two names, so it is written in place and
             // real.txt sees the new text.
             fs::create_hard_link(elsewhere, target);
         },
         false, "",
         [&] {
             EXPECT_EQ(ReadFileBytes(elsewhere), NewText);
             EXPECT_EQ(StatOf(target).st_nlink, 2U);
         },
         targetAndReal},
        {"symbolic link: the file it names is replaced, the link stays",
         [&] {
             WriteOld(elsewhere);
             // The relative link resolves in its own folder, so real.txt beside it gets the rows
             // while ipList.txt stays a link.
             fs::create_symlink("real.txt", target);
         },
         false, "",
         [&] {
             EXPECT_TRUE(fs::is_symlink(target));
             EXPECT_EQ(ReadFileBytes(elsewhere), NewText);
         },
         targetAndReal},
        {"dangling symbolic link: its target is created",
         [&] { fs::create_symlink("real.txt", target); }, false, "",
         [&] {
             EXPECT_TRUE(fs::is_symlink(target));
             EXPECT_EQ(ReadFileBytes(elsewhere), NewText);
         },
         targetAndReal},
        {"character device: written, not replaced",
         [&] { ASSERT_EQ(mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); }, false, "",
         [&] { EXPECT_TRUE(S_ISCHR(StatOf(target).st_mode)); }, justTarget},
        {"folder: refused", [&] { fs::create_directory(target); }, false,
         cannotCreate + "Is a directory", [&] { EXPECT_TRUE(fs::is_directory(target)); },
         justTarget},
        {"path through a regular file: refused", [&] { WriteOld(target); }, false,
         "Cannot create file \"" + (target / "x.txt").string() + "\". Not a directory",
         [&] { EXPECT_EQ(ReadFileBytes(target), "old"); }, justTarget, target / "x.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh empty folder, which also undoes an earlier case's chown of
        // the folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.prepare();
        // Most cases write to the target itself; only the path through a regular file names x.txt
        // below it.
        const fs::path written = c.written.empty() ? target : c.written;
        const std::string message =
            c.asNobody ? RunAsNobody([&] { return WriteNewText(written); }) : WriteNewText(written);
        EXPECT_EQ(message, c.message);
        c.check();
        EXPECT_EQ(Names(folder), c.names) << "no temporary file is left behind";
    }
}

TEST_F(OutputFile, FifoAndSocketAreWrittenDirectly) {
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string fromFifo;
    // Opening a FIFO for writing blocks until a reader opens it, so the reader runs on its own
    // thread.
    std::thread reader([&] { fromFifo = ReadFileBytes(fifo); });
    // The rows go straight into the FIFO, which stays in place.
    EXPECT_EQ(WriteNewText(fifo), "");
    reader.join();
    EXPECT_EQ(fromFifo, NewText);
    EXPECT_TRUE(fs::is_fifo(fifo));

    const fs::path socketPath = folder / "socket";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size that must include the terminating zero, so a longer path fails
    // here as setup, not as an export.
    ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.string().size() + 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    std::string fromSocket;
    // Reads until the writer closes its end, so fromSocket receives the whole export.
    std::thread acceptor([&] {
        const int connection = accept(listener, nullptr, nullptr);
        char buffer[256];
        ssize_t got = 0;
        while ((got = read(connection, buffer, sizeof buffer)) > 0)
            fromSocket.append(buffer, static_cast<std::size_t>(got));
        close(connection);
    });
    EXPECT_EQ(WriteNewText(socketPath), "");
    acceptor.join();
    close(listener);
    EXPECT_EQ(fromSocket, NewText);
    EXPECT_TRUE(fs::is_socket(socketPath));
}

TEST_F(OutputFile, AbandonedWriterLeavesTheOldFileAndNoDebris) {
    WriteOld(target);
    {
        TOutputFile file(target);
        file.Write("lost");
        EXPECT_EQ(Names(folder).size(), 2U) << "the temporary file is beside the target";
    }
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"ipList.txt"});
}

TEST_F(OutputFile, LongNamesStillGetATemporaryFile) {
    const std::string longName(250, 'n');
    // A 250-byte name plus a leading dot, a dot and a six-character suffix would pass the 255-byte
    // name limit, so the temporary name has to be shortened.
    EXPECT_EQ(WriteNewText(folder / longName), "");
    EXPECT_EQ(Names(folder), std::vector<std::string>{longName});

    // A name cut at 247 bytes keeps whole UTF-8 characters ("网" is 3 bytes).
    std::string chinese;
    for (int i = 0; i < 83; ++i)
        chinese += "网";
    // 83 characters are 249 bytes; cutting at 247 would split a character, so 246 bytes (82
    // characters) are kept, and with the leading dot and ".abcdef" the name is 254 bytes.
    const std::string temporary = TemporaryFileName(chinese, "abcdef");
    EXPECT_LE(temporary.size(), 255U);
    EXPECT_EQ(temporary, "." + chinese.substr(0, 246) + ".abcdef");
    // A short name just gets a leading dot and the suffix after a dot.
    EXPECT_EQ(TemporaryFileName("ipList.txt", "abcdef"), ".ipList.txt.abcdef");
}

} // namespace
