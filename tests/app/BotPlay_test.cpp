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

TEST(BotPlay, ASeedEscapesByCarAlongItsChainAndLaterHidesUnderABed) {
    const fs::path dir = fs::temp_directory_path() / ("bot_play_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path result = dir / "result.txt";
    // The replay is BotReplay's to check; this run is about the play.
    const int status = std::system((std::string(HEXBOT) + " --seed 6 --minutes 6.6 --no-replay --out " +
                                    dir.string() + " > " + result.string())
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << runner::readFile(result);
    const std::string trace = runner::readFile(dir / "seed-6.trace");
    const std::string script = runner::readFile(dir / "seed-6.txt");

    // The ending, and before it each part taken, in the order the chain walks them, then the ride.
    const double ending = firstAt(trace, " ending carEscape");
    ASSERT_GT(ending, 0) << runner::readFile(result);
    double last = 0;
    for (const char* step : {"show CarPartsCanvas/SparkPlugText", "show CarPartsCanvas/ScrewText",
                             "show CarPartsCanvas/FuelText", "show CarPartsCanvas/TopplockText",
                             "show CarPartsCanvas/BatteryText", "show CarPartsCanvas/CarKeyText",
                             "show CarCanvas/StartButton"}) {
        const double at = firstAt(trace, step, last);
        EXPECT_GT(at, 0) << step;
        EXPECT_LT(at, ending) << step;
        last = std::max(last, at);
    }
    EXPECT_NE(runner::readFile(result).find("escaped by car"), std::string::npos) << runner::readFile(result);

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

    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
