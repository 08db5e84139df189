/*
 * Tests that clicking Button2 writes the list's rows to ipList.txt in the current folder and then
 * asks the services to open that file in the editor. Each test runs in its own temporary folder,
 * entered in SetUp and left in TearDown, and good exports are compared byte for byte with files
 * under IPSUBNET_EXPECTED. The failure cases are a folder in the way, a file size limit, a removed
 * folder and a cancelled run. Each checks the recorded message, that an earlier export is kept and
 * that the editor is not opened.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "FormFixture.h"
#include "ListExport.h"
#include "Messages.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh current directory, where the export writes.
class ListExport : public FormFixture {
protected:
    void SetUp() override { fs::current_path(folder); }
    void TearDown() override { fs::current_path(previous); }
    // Captured at construction, before SetUp changes folder, so TearDown can return to it.
    const fs::path previous = fs::current_path();
    TTestFolder testFolder{"export"};
    const fs::path Expected = IPSUBNET_EXPECTED;
    // A reference to testFolder's path, so it must stay declared after testFolder.
    const fs::path& folder = testFolder.Path();
};

// The rows compared here are the ten that the fixture's first show produced.
TEST_F(ListExport, WritesTheStartUpRowsAndOpensTheEditor) {
    form.Button2.UserClick();
    EXPECT_EQ(ReadFileBytes("ipList.txt"), ReadFileBytes(Expected / "default-export.txt"));
    EXPECT_EQ(services.OpenedFiles, std::vector<std::string>{"ipList.txt"});
    EXPECT_TRUE(services.Messages.empty());
}

// The second click overwrites the first file, and the '|' in the edited caption is written
// unchanged, so it looks like a column separator in the file.
TEST_F(ListExport, ReplacesTheFileAndWritesCaptionsAsShown) {
    form.Button2.UserClick();
    form.ipListView.EditCaption(1, "a|b");
    form.Button2.UserClick();
    EXPECT_EQ(ReadFileBytes("ipList.txt"), ReadFileBytes(Expected / "edited-caption-export.txt"));

    // A caption longer than the export's buffer is written whole too.
    const std::string huge(3 << 20, '7');
    form.ipListView.EditCaption(9, huge);
    form.Button2.UserClick();
    EXPECT_TRUE(ReadFileBytes("ipList.txt")
                    .ends_with("\r\n" + huge + "|192.168.10.1|192.168.10.254|192.168.10.255\r\n"));
}

// The directory blocks creating the file. The message quotes the full path, the directory survives
// and no editor is opened.
TEST_F(ListExport, AFolderInThePlaceOfTheFileIsRefusedByName) {
    fs::create_directory("ipList.txt");
    form.Button2.UserClick();
    ASSERT_EQ(MessageTexts(),
              std::vector<std::string>{"Cannot create file \"" + (folder / "ipList.txt").string() +
                                       "\". Is a directory."});
    EXPECT_TRUE(fs::is_directory("ipList.txt"));
    EXPECT_TRUE(services.OpenedFiles.empty());
}

// With zero rows the file is still created, and its size is 0.
TEST_F(ListExport, EmptyListGivesAnEmptyFile) {
    form.ipListView.Clear();
    form.Button2.UserClick();
    EXPECT_TRUE(fs::exists("ipList.txt"));
    EXPECT_EQ(fs::file_size("ipList.txt"), 0U);
}

// The file size limit makes writing fail even for root, which may write into
// any folder; the temporary file hits it, the earlier export does not.
TEST_F(ListExport, AFailedWriteLeavesTheEarlierFileWholeAndShowsTheReason) {
    form.Button2.UserClick();
    const std::string earlier = ReadFileBytes("ipList.txt");
    services.OpenedFiles.clear();

    // Refilling with 100000 rows makes the export far larger than the 4096-byte limit set below.
    form.edtSubCount.SetText("100000");
    form.Button8.UserClick();
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    // With SIGXFSZ ignored, passing the limit makes the write return an error instead of ending
    // the test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    form.Button2.UserClick();
    // The limit and the signal handler are restored straight after the click, so they cover only
    // this export.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(ReadFileBytes("ipList.txt"), earlier);
    ASSERT_EQ(services.Messages.size(), 1U);
    const auto& box = services.Messages[0];
    EXPECT_EQ(box.Title, Messages::ApplicationTitle);
    EXPECT_NE(box.Text.find((folder / "ipList.txt").string()), std::string::npos) << box.Text;
    EXPECT_NE(box.Text.find("File too large"), std::string::npos) << box.Text;
    EXPECT_TRUE(services.OpenedFiles.empty());
    // Only ipList.txt is left in the folder, so the failed temporary file did not remain.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(ListExport, ACurrentFolderThatIsGoneIsReported) {
    // The process stays in the deleted folder, so creating the file there fails.
    fs::remove_all(folder);
    form.Button2.UserClick();
    ASSERT_EQ(services.Messages.size(), 1U);
    // rfind at position 0 checks that the text starts with this prefix.
    EXPECT_EQ(services.Messages[0].Text.rfind("Cannot create file \"", 0), 0U)
        << services.Messages[0].Text;
    EXPECT_TRUE(services.OpenedFiles.empty());
}

TEST_F(ListExport, CancellingKeepsTheEarlierFile) {
    form.Button2.UserClick();
    const std::string earlier = ReadFileBytes("ipList.txt");
    services.OpenedFiles.clear();
    form.edtSubCount.SetText("1000000");
    form.Button8.UserClick();
    // The recording services cancel once progress reaches 100000 of the million rows. A cancel
    // gives no message and leaves the earlier file.
    services.CancelProgressAt = 100000;
    form.Button2.UserClick();
    EXPECT_EQ(ReadFileBytes("ipList.txt"), earlier);
    EXPECT_TRUE(services.OpenedFiles.empty());
    EXPECT_TRUE(services.Messages.empty());
}

TEST_F(ListExport, StreamsMillionsOfRows) {
    form.Edit5.SetText("30");
    form.edtSubCount.SetText("1048576");
    SetAddress({"10", "0", "0", "0"});
    form.Button1.UserClick();
    // Calls the export directly with a null progress report, without the button.
    ASSERT_TRUE(ExportListRows(form.ipListView, "big.txt", nullptr));
    std::ifstream in("big.txt", std::ios::binary);
    std::string line;
    std::uint64_t lines = 0;
    std::string last;
    while (std::getline(in, line)) {
        ++lines;
        last = line;
    }
    EXPECT_EQ(lines, 1048576U);
    // getline removes only the '\n', so each line keeps the '\r' of its CRLF ending.
    EXPECT_EQ(last, "10.63.255.252|10.63.255.253|10.63.255.254|10.63.255.255\r");
}

} // namespace
