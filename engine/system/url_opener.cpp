/*
 * Checks a web address, starts the opener program on it as a child process without waiting, and
 * remembers the child's pid so that this or a later call can collect its exit status.
 */
#include "engine/system/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

namespace {
std::string g_program = "xdg-open";
std::vector<pid_t> g_children;  // openers not yet reaped

void ReapFinished() {
    // With WNOHANG, waitpid gives 0 while the child still runs, which keeps the entry; the pid of
    // a finished child or -1 on an error drops it.
    std::erase_if(g_children, [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}
}  // namespace

void UrlOpener::SetProgram(std::string program) { g_program = std::move(program); }

bool UrlOpener::IsAcceptableUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    // The unsigned type matters: bytes of 0x80 and up would be negative in a signed char and be
    // refused as below 0x21. Spaces are refused too.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::OpenUrl(const std::string& url) {
    if (!IsAcceptableUrl(url)) {
        Log::Warning("OpenUrl: refused address '" + url + "'");
        return false;
    }
    std::vector<char*> argv = {const_cast<char*>(g_program.c_str()), const_cast<char*>(url.c_str()),
                               nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, g_program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        Log::Warning("OpenUrl: cannot start " + g_program + ": " + std::strerror(rc));
        return false;
    }
    // The opener returns at once; it is reaped by a later call (only our own children).
    g_children.push_back(pid);
    ReapFinished();
    return true;
}

}  // namespace engine
