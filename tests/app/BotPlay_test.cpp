// The bot plays as a player does: on a seed that goes after the car escape it reaches the ending
// with every step of the chain before it, and later, hunted, it hides under a bed and comes out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Runner.h"

namespace {

namespace fs = std::filesystem;

// The time of the first trace line holding `part` from `from` on; -1 when there is none.
double firstAt(const std::string& trace, const std::string& part, double from = 0) {
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos && std::atof(line.c_str()) >= from)
            return std::atof(line.c_str());
    return -1;
}

// One bot run (the replay is BotReplay's to check; these runs are about the play), its promises held.
struct BotPlay : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("bot_play_test_" + std::to_string(::getpid()));
    std::string result, trace, script;
    BotPlay() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~BotPlay() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void play(int seed, double minutes) {
        const fs::path out = dir / "result.txt";
        const int status = std::system((std::string(HEXBOT) + " --seed " + std::to_string(seed) +
                                        " --minutes " + std::to_string(minutes) + " --no-replay --out " +
                                        dir.string() + " > " + out.string())
                                           .c_str());
        result = runner::readFile(out);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << result;
        trace = runner::readFile(dir / ("seed-" + std::to_string(seed) + ".trace"));
        script = runner::readFile(dir / ("seed-" + std::to_string(seed) + ".txt"));
    }
    // The ending's time, each step found after the one before it and before the ending.
    double endsAfter(const std::string& ending, const std::vector<std::string>& steps) const {
        const double at = firstAt(trace, " ending " + ending);
        EXPECT_GT(at, 0) << ending << "\n" << result;
        double last = 0;
        for (const auto& step : steps) {
            const double t = firstAt(trace, step, last);
            EXPECT_GT(t, 0) << step;
            EXPECT_LT(t, at) << step;
            last = std::max(last, t);
        }
        return at;
    }
};

TEST_F(BotPlay, ASeedEscapesByCarAlongItsChainAndLaterHidesUnderABed) {
    ASSERT_NO_FATAL_FAILURE(play(6, 6.6));
    // Each part taken in the order the chain walks them, then the ride.
    const double ending =
        endsAfter("carEscape", {"show CarPartsCanvas/SparkPlugText", "show CarPartsCanvas/ScrewText",
                                "show CarPartsCanvas/FuelText", "show CarPartsCanvas/TopplockText",
                                "show CarPartsCanvas/BatteryText", "show CarPartsCanvas/CarKeyText",
                                "show CarCanvas/StartButton"});
    ASSERT_GT(ending, 0);
    EXPECT_NE(result.find("escaped by car"), std::string::npos) << result;

    // Every line it wrote is a thumb's: a control pressed, held or set, the pad, the swipe, away and back.
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string time, verb;
        words >> time >> verb;
        EXPECT_TRUE(verb == "press" || verb == "hold" || verb == "select" || verb == "joystick" ||
                    verb == "swipe" || verb == "pause" || verb == "resume")
            << line;
    }

    // In the next game, hunted: the bed's button takes him under it (the pad goes), a while later
    // the same button brings him out (the pad comes back).
    const std::string bed = "press \"Hud/BedButtons/BedButton";
    const size_t in = script.find(bed);
    ASSERT_NE(in, std::string::npos) << "he hid";
    const std::string which = script.substr(in, bed.size() + 1);
    const size_t out = script.find(which, in + 1);
    ASSERT_NE(out, std::string::npos) << "he came out";
    const double pressedIn = std::atof(script.c_str() + script.rfind('\n', in) + 1);
    const double pressedOut = std::atof(script.c_str() + script.rfind('\n', out) + 1);
    EXPECT_GT(pressedIn, ending);
    EXPECT_GE(pressedOut - pressedIn, 4.0) << "he stays a while";
    const double under = firstAt(trace, "hide Canvas/JoystickParent", pressedIn);
    EXPECT_GT(under, 0);
    EXPECT_LT(under, pressedOut);
    const double back = firstAt(trace, "show Canvas/JoystickParent", pressedOut);
    EXPECT_GT(back, 0) << "out again, his pad back";
    EXPECT_LT(back, pressedOut + 2.0);
    const double caught = firstAt(trace, " capture ", pressedIn);
    EXPECT_TRUE(caught < 0 || caught >= pressedOut) << "not taken from under the bed";
}

TEST_F(BotPlay, ASeedEscapesByTheGateAlongItsChain) {
    ASSERT_NO_FATAL_FAILURE(play(4, 4.8));
    endsAfter("gateEscape",
              {"show ItemCanvas/Labels/shedkeyText", "show ItemCanvas/Labels/gencableText",
               "sound generatorStart", "show ItemCanvas/Labels/gatefuseText", "sound gateUnlock",
               "show ItemCanvas/Labels/bridgecrankText", "sound bridgeDown", "sound gateOpen"});
    EXPECT_NE(result.find("escaped by the gate"), std::string::npos) << result;
}

}  // namespace
