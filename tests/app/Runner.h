#pragma once
// Runs the built runner as a user would, in a scratch folder with a copy of the bundled content.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace runner {

namespace fs = std::filesystem;

struct Outcome {
    int exit = -1;  // the exit code; -1 when killed by a signal
    std::string out, err;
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
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[fs::relative(e.path(), root).string()] = readFile(e.path());
    return out;
}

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

    // The runner with `args`; killed after a minute, so a hang fails the test instead of the suite.
    Outcome run(const std::vector<std::string>& args) const {
        const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
                _exit(127);
            ::alarm(60);
            std::vector<std::string> all = {HEXHOUSE_RUNNER};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        Outcome r;
        r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(out);
        r.err = readFile(err);
        return r;
    }
    // With the scratch content and the given settings file.
    Outcome play(std::vector<std::string> args, const fs::path& settings) const {
        args.insert(args.begin(), {"--content", content.string(), "--settings", settings.string()});
        return run(args);
    }
};

}  // namespace runner
