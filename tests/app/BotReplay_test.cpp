// The bot's run on the bundled game, from the menu on, replayed by the runner from the script it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BotFolder.h"
#include "Runner.h"

namespace {

namespace fs = std::filesystem;

using BotRun = BotFolder;

TEST_F(BotRun, ARunReplaysWithTheSameTraceFromItsScript) {
    const fs::path result = dir / "result.txt";
    ASSERT_EQ(shell(std::string(HEXBOT) + " --seed 5 --minutes 1.5 --out " + dir.string(), result), 0)
        << runner::readFile(result) << runner::readFile(dir / "err.txt");
    EXPECT_NE(runner::readFile(result).find("seed 5: 90.0 s simulated"), std::string::npos)
        << runner::readFile(result);
    const std::string script = runner::readFile(dir / "seed-5.txt");
    // From the menu by its controls, then the pad and the view.
    for (const char* action : {" press ", " joystick Joystick ", " swipe SwipeArea "})
        EXPECT_NE(script.find(action), std::string::npos) << action;
    // Its header gives the replay to the run's end.
    EXPECT_NE(script.find("#   " + std::string(HEXHOUSE_RUNNER) + " --seed 5 --script " +
                          (dir / "seed-5.txt").string() + " --stop 90.000"),
              std::string::npos)
        << script.substr(0, 200);

    // The runner, given the script, prints the bot's trace byte for byte, its summary included.
    const fs::path replay = dir / "replay.txt";
    ASSERT_EQ(shell(std::string(HEXHOUSE_RUNNER) + " --seed 5 --script " + (dir / "seed-5.txt").string() +
                        " --stop 90",
                    replay),
              0);
    const std::string played = runner::readFile(dir / "seed-5.trace");
    EXPECT_GT(played.size(), 1000u);
    EXPECT_EQ(played, runner::readFile(replay));
    EXPECT_NE(played.find("scene Scene"), std::string::npos) << "the bot got into the game";

    // Another seed plays another game; replayed from its script with its first press left out, the
    // trace parts from the bot's, and the first line that differs is named.
    const fs::path altering = dir / "altering-runner.sh";
    runner::writeFile(
        altering,
        std::string("#!/bin/sh\n"
                    "awk '!gone && / press / { gone = 1; next } { print }' \"$6\" > \"$6.altered\"\n"
                    "exec ") +
            HEXHOUSE_RUNNER + " \"$1\" \"$2\" \"$3\" \"$4\" \"$5\" \"$6.altered\" \"$7\" \"$8\"\n");
    fs::permissions(altering, fs::perms::owner_all);
    ASSERT_EQ(shell(std::string(HEXBOT) + " --seed 6 --minutes 1.5 --out " + dir.string() + " --runner " +
                        altering.string(),
                    result),
              3)
        << runner::readFile(result);
    EXPECT_NE(runner::readFile(dir / "seed-6.txt"), script);
    const std::string report = runner::readFile(result);
    EXPECT_NE(report.find("broken same-replay at 90.000: line "), std::string::npos) << report;
    // The line named is the first that differs.
    const std::string played6 = runner::readFile(dir / "seed-6.trace"),
                      replayed6 = runner::readFile(dir / "seed-6.replay");
    size_t line = 1;
    for (size_t i = 0; i < std::min(played6.size(), replayed6.size()) && played6[i] == replayed6[i]; ++i)
        line += played6[i] == '\n';
    EXPECT_NE(report.find("line " + std::to_string(line) + ": \""), std::string::npos) << report;
}

}  // namespace
