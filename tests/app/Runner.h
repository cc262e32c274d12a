#pragma once
// Runs the built runner as a user would, in a scratch folder with a copy of the bundled content.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/Child.h"

namespace runner {

namespace fs = std::filesystem;

struct Outcome {
    int exit = -1;  // the exit code; -1 when killed by a signal
    std::string out, err;
    long peakKiB = 0;  // the run's peak resident memory, when started by a Launcher
};

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every file under `root` with its bytes, so a test can tell that nothing was changed or lost.
inline std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::error_code ec;  // a link that leads nowhere is no file
        if (e.is_regular_file(ec)) out[fs::relative(e.path(), root).string()] = readFile(e.path());
    }
    return out;
}

// Starts runs from a small process forked before a test grows: a child's counted peak memory takes
// in what it shared with its parent when forked, so runs forked from the test itself would count
// the test's memory too.
class Launcher {
public:
    Launcher() {
        if (::pipe(ask_) != 0 || ::pipe(answer_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ask_[1]);
            ::close(answer_[0]);
            serve();
            _exit(0);
        }
        ::close(ask_[0]);
        ::close(answer_[1]);
    }
    Launcher(const Launcher&) = delete;
    ~Launcher() {
        ::close(ask_[1]);
        ::close(answer_[0]);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }

    // `argv` with stdout and stderr to files; its exit code (-1 when killed) and peak in KiB.
    std::pair<int, long> run(const std::vector<std::string>& argv, const fs::path& out, const fs::path& err) {
        std::string request = out.string() + '\0' + err.string() + '\0';
        for (const auto& a : argv) request += a + '\0';
        const uint64_t size = request.size();
        std::pair<int, long> result{-1, 0};
        if (!put(ask_[1], &size, sizeof size) || !put(ask_[1], request.data(), request.size()) ||
            !get(answer_[0], &result.first, sizeof result.first) ||
            !get(answer_[0], &result.second, sizeof result.second))
            return {-1, 0};
        return result;
    }

private:
    static bool put(int fd, const void* data, size_t n) {
        for (size_t done = 0; done < n;) {
            const ssize_t k = ::write(fd, static_cast<const char*>(data) + done, n - done);
            if (k <= 0) return false;
            done += static_cast<size_t>(k);
        }
        return true;
    }
    static bool get(int fd, void* data, size_t n) {
        for (size_t done = 0; done < n;) {
            const ssize_t k = ::read(fd, static_cast<char*>(data) + done, n - done);
            if (k <= 0) return false;
            done += static_cast<size_t>(k);
        }
        return true;
    }
    void serve() {
        uint64_t size = 0;
        while (get(ask_[0], &size, sizeof size)) {
            std::string request(size, '\0');
            if (!get(ask_[0], request.data(), size)) return;
            std::vector<std::string> parts;
            for (size_t at = 0; at < request.size();) {
                const size_t end = request.find('\0', at);
                parts.push_back(request.substr(at, end - at));
                at = end + 1;
            }
            const pid_t pid = app::startChild(std::vector<std::string>(parts.begin() + 2, parts.end()),
                                              parts[0], parts[1], 60);
            int status = 0;
            struct rusage usage {};
            ::wait4(pid, &status, 0, &usage);
            const int exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            const long peak = usage.ru_maxrss;
            if (!put(answer_[1], &exit, sizeof exit) || !put(answer_[1], &peak, sizeof peak)) return;
        }
    }
    int ask_[2] = {-1, -1}, answer_[2] = {-1, -1};
    pid_t pid_ = -1;
};

struct Scratch : ::testing::Test {
    fs::path dir;
    fs::path content;
    Scratch() {
        dir = fs::temp_directory_path() / ("runner_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        content = dir / "content";
        fs::copy(HEXHOUSE_CONTENT_DIR, content, fs::copy_options::recursive);
    }
    ~Scratch() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The runner with `args`, its output to `out` and `err`; killed after a minute, so a hang fails
    // the test instead of the suite.
    static pid_t start(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
        std::vector<std::string> all = {HEXHOUSE_RUNNER};
        all.insert(all.end(), args.begin(), args.end());
        return app::startChild(std::move(all), out, err, 60);
    }
    static Outcome finish(pid_t pid, const fs::path& out, const fs::path& err) {
        Outcome r;
        r.exit = app::waitChild(pid);
        r.out = readFile(out);
        r.err = readFile(err);
        return r;
    }
    Outcome run(const std::vector<std::string>& args) const {
        const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
        return finish(start(args, out, err), out, err);
    }
    // The same, started by `launcher`, with the run's own peak memory.
    Outcome run(Launcher& launcher, const std::vector<std::string>& args) const {
        const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
        std::vector<std::string> all = {HEXHOUSE_RUNNER};
        all.insert(all.end(), args.begin(), args.end());
        Outcome r;
        std::tie(r.exit, r.peakKiB) = launcher.run(all, out, err);
        r.out = readFile(out);
        r.err = readFile(err);
        return r;
    }
    // Several runs at once, each with its own output files; the outcomes in the order given.
    std::vector<Outcome> runTogether(const std::vector<std::vector<std::string>>& argsOfEach) const {
        auto outOf = [&](size_t i) { return dir / ("stdout" + std::to_string(i) + ".txt"); };
        auto errOf = [&](size_t i) { return dir / ("stderr" + std::to_string(i) + ".txt"); };
        std::vector<pid_t> pids;
        for (size_t i = 0; i < argsOfEach.size(); ++i)
            pids.push_back(start(argsOfEach[i], outOf(i), errOf(i)));
        std::vector<Outcome> outcomes;
        for (size_t i = 0; i < pids.size(); ++i) outcomes.push_back(finish(pids[i], outOf(i), errOf(i)));
        return outcomes;
    }
    // With the scratch content and the given settings file.
    Outcome play(std::vector<std::string> args, const fs::path& settings) const {
        args.insert(args.begin(), {"--content", content.string(), "--settings", settings.string()});
        return run(args);
    }
};

}  // namespace runner
