#pragma once
// A fresh temporary folder for a test's bot runs, removed after it, and a way to run a command
// into it as a user runs it from a shell.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class BotFolder : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("bot_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
         std::to_string(::getpid()));

    BotFolder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~BotFolder() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // `command` with its output into `out` and its errors into the folder's err.txt: its exit
    // code, or -1 when it did not exit.
    int shell(const std::string& command, const std::filesystem::path& out) const {
        const int status =
            std::system((command + " > " + out.string() + " 2> " + (dir / "err.txt").string()).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};
