#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "AtomicTextFile.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class AtomicTextFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("atomic-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(AtomicTextFile, ReplacesTheTargetOnlyOnCommit) {
    const fs::path target = folder / "out.txt";
    std::ofstream(target) << "old";
    {
        TAtomicTextFile file(target);
        file.Write("new");
        EXPECT_EQ(ReadAll(target), "old");
        file.Commit();
    }
    EXPECT_EQ(ReadAll(target), "new");
    {
        TAtomicTextFile abandoned(target);
        abandoned.Write("lost");
    }
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST_F(AtomicTextFile, NamesTheFileAndTheReasonWhenItCannotBeCreated) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    const fs::path target = folder / "out.txt";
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
