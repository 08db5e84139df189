#pragma once

#include <functional>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The tests run as root in CI, and root may write any file; cases about an
// ordinary user's permissions run in a child process as the user "nobody".
constexpr uid_t NobodyUser = 65534;
constexpr gid_t NobodyGroup = 65534;

// Runs `action` as nobody in a forked child and returns the text it returned
// (at most 64 KiB); "child failed" when the child could not report.
inline std::string RunAsNobody(const std::function<std::string()>& action) {
    int channel[2];
    if (pipe(channel) != 0)
        return "child failed";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string result = "child failed";
        if (setgroups(0, nullptr) == 0 && setgid(NobodyGroup) == 0 && setuid(NobodyUser) == 0)
            result = action();
        const ssize_t written = write(channel[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string result;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}
