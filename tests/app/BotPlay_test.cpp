// The bot plays as a player does. With its errand and the menu's choices fixed, the endings are its
// own work in practice: the car and the gate each reached with every step of the chain before it.
// Hunted by both hunters, it hides under a bed and comes out, never taken from under it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
    int run(int seed, double minutes, const std::string& choices) {
        const fs::path out = dir / "result.txt";
        const int status = std::system((std::string(HEXBOT) + " --seed " + std::to_string(seed) +
                                        " --minutes " + std::to_string(minutes) + " " + choices +
                                        " --no-replay --out " + dir.string() + " > " + out.string() + " 2>&1")
                                           .c_str());
        result = runner::readFile(out);
        trace = runner::readFile(dir / ("seed-" + std::to_string(seed) + ".trace"));
        script = runner::readFile(dir / ("seed-" + std::to_string(seed) + ".txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void play(int seed, double minutes, const std::string& choices) {
        ASSERT_EQ(run(seed, minutes, choices), 0) << result;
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
    // The time of the script's first line holding `part`; -1 when there is none.
    double pressedAt(const std::string& part, size_t from = 0) const {
        const size_t at = script.find(part, from);
        if (at == std::string::npos) return -1;
        return std::atof(script.c_str() + script.rfind('\n', at) + 1);
    }
};

TEST_F(BotPlay, WithTheCarErrandInPracticeItEscapesByCarAlongItsChain) {
    ASSERT_NO_FATAL_FAILURE(play(1, 4.3, "--errand car --difficulty practice"));
    // Practice ticked on the menu by its toggle before the game.
    const double ticked = pressedAt("press \"Canvas/OptionsPanel/Difficulty/PracticeToggle\"");
    EXPECT_GT(ticked, 0);
    EXPECT_LT(ticked, firstAt(trace, "scene Scene"));
    EXPECT_GT(firstAt(trace, "setting DifficultyData=4"), 0);
    // Each part taken in the order the chain walks them, then the ride.
    endsAfter("carEscape", {"show CarPartsCanvas/SparkPlugText", "show CarPartsCanvas/ScrewText",
                            "show CarPartsCanvas/FuelText", "show CarPartsCanvas/TopplockText",
                            "show CarPartsCanvas/BatteryText", "show CarPartsCanvas/CarKeyText",
                            "show CarCanvas/StartButton"});
    EXPECT_NE(result.find("escaped by car"), std::string::npos) << result;
    EXPECT_EQ(firstAt(trace, " capture hexina"), -1) << "no hunter in practice";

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
}

TEST_F(BotPlay, WithTheGateErrandInPracticeItEscapesByTheGateAlongItsChain) {
    // The gate's errands cross the whole grounds, where the bot's way sometimes hangs on a corner:
    // the first seed that gets out must have done every step in order.
    for (int seed = 1; seed <= 12; ++seed) {
        ASSERT_NO_FATAL_FAILURE(play(seed, 5.0, "--errand gate --difficulty practice"));
        if (result.find("escaped by the gate") == std::string::npos) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        endsAfter("gateEscape",
                  {"show ItemCanvas/Labels/shedkeyText", "show ItemCanvas/Labels/gencableText",
                   "sound generatorStart", "show ItemCanvas/Labels/gatefuseText", "sound gateUnlock",
                   "show ItemCanvas/Labels/bridgecrankText", "sound bridgeDown", "sound gateOpen"});
        return;
    }
    ADD_FAILURE() << "no seed of 1 to 12 escaped by the gate";
}

// The hunter choice is made on the menu as a thumb makes it, and kept: no other choice of it and
// no other difficulty pressed for the rest of the run; a choice it does not know is refused.
TEST_F(BotPlay, TheMenusChoicesAreMadeByItsControlsAndKept) {
    ASSERT_NO_FATAL_FAILURE(play(7, 0.5, "--difficulty hard --hunters man"));
    const std::string dropdown = "select \"Canvas/OptionsPanel/ChooseEnemy/HunterDropdown\" ";
    const double chosen = pressedAt(dropdown + "2");
    EXPECT_GT(chosen, 0) << script;
    EXPECT_GT(pressedAt("press \"Canvas/OptionsPanel/Difficulty/HardToggle\""), 0) << script;
    EXPECT_EQ(script.find(dropdown, script.find(dropdown) + 1), std::string::npos) << script;
    for (const char* other : {"Easy", "Normal", "Extreme", "Practice"})
        EXPECT_EQ(script.find(std::string("Difficulty/") + other), std::string::npos) << other;
    EXPECT_GT(firstAt(trace, "setting hexinagrampsboth=2"), 0);
    EXPECT_GT(firstAt(trace, "setting DifficultyData=2"), 0);
    EXPECT_GT(firstAt(trace, "scene Scene"), chosen) << "and into the game";

    for (const char* refused : {"--errand bike", "--difficulty insane", "--hunters dog"})
        EXPECT_EQ(run(7, 0.1, refused), 2) << refused << result;
}

// Hunted by both hunters with no errand of its own: over a few seeds it hides under a bed at least
// once; each time the button takes him under (the pad goes), a while later brings him out (the
// pad comes back), and nothing but a catch under the bed comes in between.
TEST_F(BotPlay, HuntedItHidesUnderABedAndComesOutUntaken) {
    const std::string bed = "press \"Hud/BedButtons/BedButton";
    int hid = 0;
    for (int seed : {13, 16, 26}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_NO_FATAL_FAILURE(play(seed, 5.5, "--errand none --difficulty easy --hunters both"));
        for (size_t in = script.find(bed); in != std::string::npos;) {
            const std::string which = script.substr(in, bed.size() + 1);
            const size_t out = script.find(which, in + 1);
            const double pressedIn = pressedAt(which, in);
            const double under = firstAt(trace, "hide Canvas/JoystickParent", pressedIn);
            // A press the day's end came before hid nothing.
            if (under < 0) {
                in = script.find(bed, in + 1);
                continue;
            }
            // Under the bed only the catch of a hunter who saw him go under takes him.
            const double caught = firstAt(trace, " capture ", pressedIn);
            const bool underBed = caught >= 0 && firstAt(trace, "UnderBed", pressedIn) == caught;
            ++hid;
            if (out == std::string::npos) {
                EXPECT_TRUE(caught < 0 || underBed) << "taken from under the bed at " << caught;
                break;
            }
            const double pressedOut = pressedAt(which, out);
            EXPECT_GE(pressedOut - pressedIn, 4.0) << "he stays a while";
            const double back = firstAt(trace, "show Canvas/JoystickParent", pressedOut);
            EXPECT_GT(back, 0) << "out again, his pad back";
            EXPECT_LT(back, pressedOut + 2.0);
            EXPECT_TRUE(caught < 0 || caught >= pressedOut || underBed)
                << "taken from under the bed at " << caught;
            in = script.find(bed, out + 1);
        }
    }
    EXPECT_GT(hid, 0) << "none of the seeds hid";
}

}  // namespace
