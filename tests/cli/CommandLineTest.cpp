// Runs the built ipsubnet program with arguments, as a script would, and
// compares what it prints with expected files written from the rules.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "TestFiles.h"

namespace fs = std::filesystem;

namespace {

// The exit code of a normal exit (or -1 for any other end) and the bytes the program wrote to
// stdout and stderr.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// The folder of expected output files, given by the build as IPSUBNET_EXPECTED.
const fs::path Expected = IPSUBNET_EXPECTED;

class CommandLine : public ::testing::Test {
protected:
    // Runs the program through the shell with DISPLAY unset, so any attempt
    // at a window fails. `environment` and `stdoutTarget` change that.
    RunResult Run(const std::string& arguments, const std::string& environment = "",
                  const std::string& stdoutTarget = "") {
        const fs::path out = folder / "out";
        const fs::path err = folder / "err";
        // stdoutTarget replaces the out file as the redirection target, for example /dev/full.
        const std::string target = stdoutTarget.empty() ? "'" + out.string() + "'" : stdoutTarget;
        // The program runs inside the test folder, so relative export paths land there. The
        // arguments and environment are pasted into the shell line unquoted, so they can bring
        // their own quoting.
        const std::string command = "cd '" + folder.string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                    environment + " '" + std::string(IPSUBNET_BINARY) + "' " +
                                    arguments + " >" + target + " 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, so WIFEXITED separates a normal exit from a death by
        // signal.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out),
                ReadFileBytes(err)};
    }

    // testFolder is declared first so it exists before folder binds a reference to its path.
    TTestFolder testFolder{"cli"};
    const fs::path& folder = testFolder.Path();
};

TEST_F(CommandLine, OutputsEqualTheExpectedFiles) {
    struct Case {
        const char* arguments;
        const char* expectedFile;
        int status;
    } const cases[] = {
        {"192.168.1.77/26 --rows 2 --list", "calculate-list.txt", 0},
        {"10.1.2.3/8 --json", "calculate.json", 0},
        // A derivation is followed by Calculate: network and broadcast are the
        // derived prefix's own, and the list follows --rows.
        {"--hosts 500", "hosts-500.txt", 0},
        {"--mask 255.255.255.240", "mask-28.txt", 0},
        {"10.0.0.0 --hosts 500 --list --rows 2", "hosts-list.txt", 0},
        {"172.16.0.0 --subnets 16 --list --rows 3", "subnets-16.txt", 0},
        {"--export -", "default-export.txt", 0},
        {"--export /dev/stdout", "default-export.txt", 0},
        // JSON shows the form's state after a refusal, results it never wrote as null.
        {"--mask 255.0.255.0 --json", "mask-failure.json", 1},
    };
    // The output is compared byte for byte, even for the refused mask whose status is 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(result.out, ReadFileBytes(Expected / c.expectedFile));
    }
}

TEST_F(CommandLine, AMessageBoxPrintsOnlyTheBoxInEachMode) {
    struct Case {
        const char* arguments;
        const char* err;
    } const cases[] = {
        // Pasting the prefix runs its derivation, which refuses it as Calculate does.
        {"192.168.1.0/40 --list", "错误: 掩码位必须是0到32之间的整数，请重新输入！\n"
                                  "错误: 掩码位必须是0到32之间的整数，请重新输入！\n"},
        {"192.168.1.x/24", "IP子网计算器: 'x' is not a valid integer value.\n"},
        {"--hosts 4294967295 --list", "错误: 地址数量太大，最多4294967294个，请重新输入！\n"},
        {"--mask 0.255.255.255", "错误: 子网掩码格式错误，请重新输入！\n"},
        {"224.0.0.1 --subnets 4",
         "提示: 其他类地址没有缺省子网掩码，无法按子网数量划分，请输入A、B、C类地址。\n"},
        {"--rows 16777217 --list", "提示: 要显示的子网数量过多，最多16777216个，请重新输入！\n"},
        {"--hosts 4294967295 --export -", "错误: 地址数量太大，最多4294967294个，请重新输入！\n"},
    };
    // Each refusal prints only its message box to stderr, prints nothing to stdout, and ends with
    // status 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
}

TEST_F(CommandLine, MalformedCommandLinesGiveStatusTwoInChinese) {
    struct Case {
        const char* arguments;
        const char* firstLine;
    } const cases[] = {
        {"1.2.3", "ipsubnet: 地址应为用点分隔的四段：1.2.3\n"},
        {"1.2.3.4.5", "ipsubnet: 地址应为用点分隔的四段：1.2.3.4.5\n"},
        {"--hosts", "ipsubnet: --hosts 需要一个值（负数请写成 --hosts=值）\n"},
        {"--hosts -1", "ipsubnet: --hosts 需要一个值（负数请写成 --hosts=值）\n"},
        {"--bogus", "ipsubnet: 未知选项：--bogus\n"},
        {"--hosts 1 --mask 255.0.0.0", "ipsubnet: --hosts、--mask 和 --subnets 最多只能选一个\n"},
        {"--list=yes", "ipsubnet: --list 不带值\n"},
        {"1.2.3.4 5.6.7.8", "ipsubnet: 只能给一个地址：5.6.7.8\n"},
        {"--export - --json",
         "ipsubnet: --export - 把列表写到标准输出，不能再用 --list 或 --json\n"},
        {"-style fusion --list", "ipsubnet: 未知选项：-style\n"},
    };
    // Malformed command lines end with status 2: a first line naming the problem, then the same
    // usage line and help hint every time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, std::string(c.firstLine) +
                                  "用法：ipsubnet [地址[/掩码位]] [--hosts N | --mask A.B.C.D | "
                                  "--subnets W] [--rows N] [--list] [--export 文件] [--json]\n"
                                  "请运行 'ipsubnet --help' 查看帮助。\n");
    }
}

// /dev/full makes every write to stdout fail with ENOSPC, which must give status 3, even for
// --help.
TEST_F(CommandLine, OutputThatCannotBeWrittenGivesStatusThree) {
    for (const char* arguments : {"--list", "--list --json", "--export -", "--help"}) {
        SCOPED_TRACE(arguments);
        const RunResult result = Run(arguments, "", "/dev/full");
        EXPECT_EQ(result.status, 3);
        EXPECT_EQ(result.err, "ipsubnet: 无法写出标准输出：No space left on device\n");
    }
}

TEST_F(CommandLine, WithoutADisplayTheWindowSaysSoAndHowToCalculate) {
    const std::string noDisplay = "ipsubnet: 找不到图形显示，无法打开计算器窗口。\n"
                                  "不打开窗口也可以在命令行中计算，例如：ipsubnet "
                                  "192.168.1.77/26 --list\n详见 ipsubnet --help。\n";
    // With no display and no arguments, the program ends with status 2 and the hint for
    // calculating without a window.
    const RunResult unset = Run("");
    EXPECT_EQ(unset.status, 2);
    EXPECT_EQ(unset.err, noDisplay);

    // A display that cannot be reached: the window program itself says so.
    const RunResult unreachable = Run("", "DISPLAY=:4242 QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(unreachable.status, 2);
    // ends_with allows other text to come before the hint.
    EXPECT_TRUE(unreachable.err.ends_with(noDisplay)) << unreachable.err;

    // The toolkit's options go to the window program, which names the platform.
    const RunResult qtOptions = Run("-reverse -platform nosuchplatform");
    EXPECT_EQ(qtOptions.status, 2);
    // Only the quoted platform name is required somewhere in stderr.
    EXPECT_NE(qtOptions.err.find("\"nosuchplatform\""), std::string::npos) << qtOptions.err;
}

TEST_F(CommandLine, HelpDescribesEachOptionInChinese) {
    const RunResult help = Run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* text :
         {"用法：ipsubnet", "--subnets W       在地址所属的 A、B 或 C 类网络中划分至少 W 个子网",
          "--rows N          列表的行数", "3 无法写出标准输出"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    // rfind at position 0 succeeds only when the output starts with "ipsubnet ".
    EXPECT_EQ(Run("--version").out.rfind("ipsubnet ", 0), 0U);
}

TEST_F(CommandLine, ExportWritesTheListFileOrShowsWhyNot) {
    // The relative list.txt resolves inside the test folder, because Run changes into it.
    EXPECT_EQ(Run("--export list.txt").status, 0);
    EXPECT_EQ(ReadFileBytes(folder / "list.txt"), ReadFileBytes(Expected / "default-export.txt"));

    const fs::path missing = folder / "missing" / "x.txt";
    // The parent folder does not exist, so creating the file fails and the program reports why.
    const RunResult failed = Run("--export '" + missing.string() + "'");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err, "IP子网计算器: Cannot create file \"" + missing.string() +
                              "\". No such file or directory.\n");
}

// Starts the program on a 16777216-row export (888 MB) into `folder`, with
// the ending signals at their defaults; `limitFileSize` applies `ulimit -f`.
pid_t StartLargeExport(const fs::path& target, rlim_t limitFileSize = RLIM_INFINITY) {
    const pid_t child = fork();
    if (child == 0) {
        // Default dispositions let the sent signal end the child, not a disposition inherited from
        // the test process.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ})
            std::signal(signal, SIG_DFL);
        const rlimit limit{limitFileSize, limitFileSize};
        // With the default RLIM_INFINITY, no file size limit applies.
        setrlimit(RLIMIT_FSIZE, &limit);
        const int null = open("/dev/null", O_WRONLY);
        // Stdout goes to /dev/null; stderr stays the test's own.
        dup2(null, STDOUT_FILENO);
        execl(IPSUBNET_BINARY, IPSUBNET_BINARY, "10.0.0.0/30", "--rows", "16777216", "--export",
              target.c_str(), static_cast<char*>(nullptr));
        // _exit is reached only if execl fails, and it leaves the child without running the forked
        // test's exit handlers.
        _exit(127);
    }
    return child;
}

// A temporary export file is recognised by the ".big.txt." prefix on its name.
bool HasTemporaryFile(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(".big.txt."))
            return true;
    }
    return false;
}

TEST_F(CommandLine, AnInterruptedExportLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        // The target starts with "old" content, which an interrupted export must leave as it was.
        std::ofstream(folder / "big.txt") << "old";
        const pid_t child = StartLargeExport(folder / "big.txt");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Polling every millisecond, for up to 20 seconds, makes the signal arrive while the
        // export is under way.
        while (!HasTemporaryFile(folder) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(HasTemporaryFile(folder));
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        // The child must die of that same signal, and afterwards no temporary file may remain.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_FALSE(HasTemporaryFile(folder));
        EXPECT_EQ(ReadFileBytes(folder / "big.txt"), "old");
    }
}

TEST_F(CommandLine, AFileSizeLimitIsReportedNotFatal) {
    const std::string errFile = (folder / "err").string();
    const pid_t child = fork();
    if (child == 0) {
        // Stderr goes to a file in the test folder, so it is the only entry expected there
        // afterwards.
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, STDERR_FILENO);
        execl("/bin/sh", "sh", "-c",
              ("ulimit -f 100 && exec '" + std::string(IPSUBNET_BINARY) +
               "' 10.0.0.0/30 --rows 100000 --export '" + (folder / "big.txt").string() + "'")
                  .c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Being ended by SIGXFSZ counts as a failure: the limit must come back as a reported write
    // error.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFileBytes(errFile), "IP子网计算器: Cannot write file \"" +
                                          (folder / "big.txt").string() + "\". File too large.\n");
    // Exactly one entry must remain in the folder: the err file, with neither the export nor its
    // temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "only the message file: no export, no temporary file";
}

} // namespace
