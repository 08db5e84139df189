// Runs a command several times and prints its median wall time, CPU time
// (user + system) and peak resident memory, as the kernel measured them for
// the child alone (wait4). Linked statically and using only the C library,
// so the measuring process adds next to nothing to the child's figures.
//
// Usage: measure_command RUNS STDOUT_FILE COMMAND [ARG...]
// Prints "wall_ms cpu_ms peak_kb". STDOUT_FILE is truncated before each
// run and receives the command's standard output (/dev/null discards it).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Figures {
    double WallMs;
    double CpuMs;
    long PeakKb;
};

double Milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

Figures RunOnce(const char* stdoutPath, char** command) {
    const int out = open(stdoutPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) {
        std::perror(stdoutPath);
        std::exit(2);
    }
    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out, STDOUT_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double wall = Now() - start;
    close(out);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "measure_command: %s failed (status %d)\n", command[0], status);
        std::exit(2);
    }
    return {wall, Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss};
}

template <typename Value> Value Median(Value* values, int count) {
    std::sort(values, values + count);
    return values[count / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: measure_command RUNS STDOUT_FILE COMMAND [ARG...]\n", stderr);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    constexpr int MostRuns = 1000;
    static double walls[MostRuns];
    static double cpus[MostRuns];
    static long peaks[MostRuns];
    const int counted = std::min(runs, MostRuns);
    for (int i = 0; i < counted; ++i) {
        const Figures figures = RunOnce(argv[2], argv + 3);
        walls[i] = figures.WallMs;
        cpus[i] = figures.CpuMs;
        peaks[i] = figures.PeakKb;
    }
    std::printf("%.2f %.2f %ld\n", Median(walls, counted), Median(cpus, counted),
                Median(peaks, counted));
    return 0;
}
