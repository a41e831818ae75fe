// SPDX-License-Identifier: MIT
// Start-up benchmark: runs programs in turn, many times, and reports for
// each the median time from exec to its first finished frame (as its probe
// prints it) and the median peak resident memory, and their ratios to the
// first program, the floor.
//   startup_bench RUNS FLOOR_PROGRAM PROGRAM...
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double ms = -1;
    double mb = -1;
};

Sample RunOnce(const char* program)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const long long t0
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("TARLINA_FIRST_FRAME", std::to_string(t0).c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Sample s;
    const auto at = text.find("first-frame-ns ");
    if (at != std::string::npos)
        s.ms = std::atof(text.c_str() + at + 15) / 1e6;
    s.mb = usage.ru_maxrss / 1024.0;
    return s;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench RUNS FLOOR_PROGRAM PROGRAM...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int programs = argc - 2;
    std::vector<std::vector<double>> ms(programs), mb(programs);
    for (int k = 0; k < 2; ++k) // warm the caches
        for (int p = 0; p < programs; ++p)
            RunOnce(argv[2 + p]);
    for (int r = 0; r < runs; ++r)
        for (int i = 0; i < programs; ++i) {
            // Interleaved, and in turn first, so neither gains from order.
            const int p = (i + r) % programs;
            const Sample s = RunOnce(argv[2 + p]);
            if (s.ms < 0) {
                std::fprintf(stderr, "startup_bench: %s reported no frame\n", argv[2 + p]);
                return 1;
            }
            ms[p].push_back(s.ms);
            mb[p].push_back(s.mb);
        }
    const double floorMs = Median(ms[0]), floorMb = Median(mb[0]);
    std::printf("%-28s %12s %12s %10s %10s\n", "program", "first frame", "peak memory", "time ×", "memory ×");
    for (int p = 0; p < programs; ++p) {
        const std::string name = argv[2 + p];
        const double t = Median(ms[p]), m = Median(mb[p]);
        std::printf("%-28s %9.1f ms %9.1f MB %10.2f %10.2f\n", name.substr(name.rfind('/') + 1).c_str(), t, m,
            t / floorMs, m / floorMb);
    }
    return 0;
}
