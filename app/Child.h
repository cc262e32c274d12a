#pragma once
// A program started as a child process with its output to files, as the bot's replay and the
// runner's tests start the runner.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// `argv` (its program first, a path) with stdout to `out` and stderr to `err`, killed by an alarm
// after `alarmSeconds` when that is not 0, so a hang cannot hold its parent; the child's pid, or
// -1 when it could not be forked. A child that cannot start exits with 127.
inline pid_t startChild(std::vector<std::string> argv, const std::filesystem::path& out,
                        const std::filesystem::path& err, unsigned alarmSeconds = 0) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (argv.empty() || !std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
        _exit(127);
    if (alarmSeconds > 0) ::alarm(alarmSeconds);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    _exit(127);
}

// Waits for a child started above: its exit code, or -1 when it was not started or was killed.
inline int waitChild(pid_t pid) {
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace app
