/*
 * Tests for TAtomicTextFile: writes stay out of the target path until Commit, and an object
 * destroyed without Commit leaves the old contents and no extra entry in the folder. A failure to
 * create the file throws EFileError, whose message holds the path and the system's reason. Each
 * test works in its own TTestFolder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "AtomicTextFile.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

class AtomicTextFile : public ::testing::Test {
protected:
    TTestFolder testFolder{"atomic"};
    const fs::path& folder = testFolder.Path();
};

TEST_F(AtomicTextFile, ReplacesTheTargetOnlyOnCommit) {
    const fs::path target = folder / "out.txt";
    std::ofstream(target) << "old";
    {
        TAtomicTextFile file(target);
        file.Write("new");
        EXPECT_EQ(ReadFileBytes(target), "old");
        file.Commit();
    }
    EXPECT_EQ(ReadFileBytes(target), "new");
    {
        TAtomicTextFile abandoned(target);
        abandoned.Write("lost");
    }
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(AtomicTextFile, NamesTheFileAndTheReasonWhenItCannotBeCreated) {
    // Root ignores the folder's permission bits, so the refusal below could not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    const fs::path target = folder / "out.txt";
    // Without owner write on the folder, no file can be created inside it, temporary or not.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    try {
        TAtomicTextFile file(target);
        FAIL() << "created a file in a read-only folder";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos) << e.what();
    }
}

TEST_F(AtomicTextFile, ReportsAFolderThatDoesNotExist) {
    EXPECT_THROW(TAtomicTextFile(folder / "missing" / "out.txt"), EFileError);
}

} // namespace
