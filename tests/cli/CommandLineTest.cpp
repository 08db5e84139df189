// Runs the built ipsubnet binary with arguments, as a script would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "ListExport.h"
#include "RecordingServices.h"
#include "TestFiles.h"
#include "Unit1.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

class CommandLine : public ::testing::Test {
protected:
    // Runs the program with DISPLAY unset, so any attempt at a window fails.
    RunResult Run(const std::string& arguments) {
        const fs::path out = folder / "out";
        const fs::path err = folder / "err";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" +
                                    std::string(IPSUBNET_BINARY) + "' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileBytes(out),
                ReadFileBytes(err)};
    }

    nlohmann::json RunJson(const std::string& arguments, int expectedStatus = 0) {
        const RunResult result = Run(arguments + " --json");
        EXPECT_EQ(result.status, expectedStatus) << result.err;
        return nlohmann::json::parse(result.out);
    }

    TTestFolder testFolder{"cli"};
    const fs::path& folder = testFolder.Path();
};

TEST_F(CommandLine, CalculatesInTheWindowsOwnWords) {
    const RunResult result = Run("192.168.1.77/26 --rows 2 --list");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    for (const char* line :
         {"IP/掩码位: 192.168.1.77/26\n", "子网掩码: 255.255.255.192\n", "可用地址: 62\n",
          "子网数量: 4\n", "网络地址: 192.168.1.64\n", "广播地址: 192.168.1.127\n",
          "192.168.1.64\t192.168.1.65\t192.168.1.126\t192.168.1.127\n"
          "192.168.1.128\t192.168.1.129\t192.168.1.190\t192.168.1.191\n"}) {
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
    }
}

TEST_F(CommandLine, JsonHasEveryFieldTheLabelAndRowsOnlyWhenListed) {
    const auto report = RunJson("10.1.2.3/8");
    ASSERT_EQ(report["fields"].size(), 31U);
    EXPECT_EQ(report["fields"]["edtGBit2"], "255");
    EXPECT_EQ(report["lblIPtype"], "10.1.2.3  是 A 类IP地址  缺省子网掩码");
    EXPECT_EQ(report["messages"], nlohmann::json::array());
    EXPECT_FALSE(report.contains("rows"));

    const auto listed = RunJson("10.1.2.3/8 --rows 2 --list");
    EXPECT_EQ(listed["rows"],
              nlohmann::json::parse(R"([["10.0.0.0","10.0.0.1","10.255.255.254","10.255.255.255"],
                                                         ["11.0.0.0","11.0.0.1","11.255.255.254","11.255.255.255"]])"));
}

TEST_F(CommandLine, RunsEachOperation) {
    struct Case {
        const char* arguments;
        const char* field;
        const char* value;
    } const cases[] = {
        {"--hosts 500", "Edit5", "23"},
        {"--hosts=-1", "edtHostCount", "0"},
        {"--mask 255.255.255.240", "Edit5", "28"},
        {"--mask=255.255.255.240", "edtAvaAddr", "14"},
        {"172.16.0.0 --subnets 16", "edtSubBit3", "240"},
        {"300.1.1.1/24", "edtNetBit1", "44"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(RunJson(c.arguments)["fields"][c.field], c.value);
    }
    EXPECT_EQ(RunJson("172.16.0.0 --subnets 16 --list")["rows"].size(), 16U);
}

TEST_F(CommandLine, MessageBoxesGiveStatusOne) {
    const auto report = RunJson("224.0.0.1 --subnets 4", 1);
    EXPECT_EQ(
        report["messages"],
        nlohmann::json::parse(
            R"([{"title":"提示","text":"其他类地址没有缺省子网掩码，无法按子网数量划分，请输入A、B、C类地址。","icon":"information"}])"));

    const auto bad = RunJson("192.168.1.x/24", 1);
    ASSERT_FALSE(bad["messages"].empty());
    EXPECT_EQ(bad["messages"][0]["text"], "'x' is not a valid integer value.");
    EXPECT_EQ(bad["messages"][0]["title"], "IP子网计算器");

    const RunResult text = Run("--mask 0.255.255.255");
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, "错误: 子网掩码格式错误，请重新输入！\n");
}

TEST_F(CommandLine, MalformedCommandLinesGiveStatusTwo) {
    for (const char* arguments : {"1.2.3", "1.2.3.4.5", "--hosts", "--hosts -1", "--bogus",
                                  "--hosts 1 --mask 255.0.0.0", "--list=yes", "1.2.3.4 5.6.7.8"}) {
        SCOPED_TRACE(arguments);
        const RunResult result = Run(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("Usage: ipsubnet"), std::string::npos) << result.err;
    }
}

TEST_F(CommandLine, HelpAndVersion) {
    const RunResult help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--subnets W"), std::string::npos);
    const RunResult version = Run("--version");
    EXPECT_EQ(version.out.rfind("ipsubnet ", 0), 0U);
}

TEST_F(CommandLine, ExportsTheSameBytesAsTheWindow) {
    const fs::path windowFile = folder / "window.txt";
    {
        TRecordingServices services;
        TfrmZelvan form(services);
        form.WindowShown();
        ASSERT_TRUE(ExportListRows(form.ipListView, windowFile, nullptr));
    }
    const fs::path cliFile = folder / "cli.txt";
    EXPECT_EQ(Run("--export '" + cliFile.string() + "'").status, 0);
    EXPECT_EQ(ReadFileBytes(cliFile), ReadFileBytes(windowFile));
    EXPECT_EQ(fs::file_size(cliFile), 534U);

    const RunResult failed = Run("--export '" + (folder / "missing" / "x.txt").string() + "'");
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("Cannot create file"), std::string::npos) << failed.err;
}

} // namespace
