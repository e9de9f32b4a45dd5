// Runs a piece of work in a child process with a deadline, so a test of something that could
// block for ever (a FIFO opened for reading, say) fails instead of hanging. The work's exit code
// and a text it reports come back.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace test {

constexpr int kHung = -1;
constexpr int kCrashed = -2;

struct BoundedResult {
    int code;            // what the work returned, kHung when it overran and was killed, or
                         // kCrashed when it died of a signal
    std::string report;  // what the work wrote into its report
};

inline BoundedResult RunBounded(const std::function<int(std::string& report)>& work,
                                std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    int channel[2];
    if (pipe(channel) != 0) return {kCrashed, "no pipe"};
    pid_t child = fork();
    if (child < 0) return {kCrashed, "no fork"};
    if (child == 0) {
        close(channel[0]);
        std::string report;
        int code = work(report);
        for (size_t done = 0; done < report.size();) {
            ssize_t n = write(channel[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(code);
    }
    close(channel[1]);
    fcntl(channel[0], F_SETFL, O_NONBLOCK);
    BoundedResult result{kHung, ""};
    auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
            result.report.append(buffer, static_cast<size_t>(n));
    };
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        drain();
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(channel[0]);
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    drain();
    close(channel[0]);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : kCrashed;
    return result;
}

}  // namespace test
