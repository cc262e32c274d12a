// The bot plays as a player does. With its errand and the menu's choices fixed, the endings are its
// own work in practice: the car, the gate and the train each reached with every step of the chain
// before it.
// Hunted by both hunters, it hides under a bed and comes out, never taken from under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "BotFolder.h"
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
struct BotPlay : BotFolder {
    std::string result, trace, script;
    int run(int seed, double minutes, const std::string& choices) {
        const fs::path out = dir / "result.txt";
        const int status =
            shell(std::string(HEXBOT) + " --seed " + std::to_string(seed) + " --minutes " +
                      std::to_string(minutes) + " " + choices + " --no-replay --out " + dir.string(),
                  out);
        result = runner::readFile(out) + runner::readFile(dir / "err.txt");
        trace = runner::readFile(dir / ("seed-" + std::to_string(seed) + ".trace"));
        script = runner::readFile(dir / ("seed-" + std::to_string(seed) + ".txt"));
        return status;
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
    // The longest run of frames the replay of a seed's script shows him in one of the volumes.
    int longestInAVolume(int seed) {
        const std::string name = "seed-" + std::to_string(seed);
        const fs::path seen = dir / "positions.txt";
        EXPECT_EQ(shell(std::string(HEXHOUSE_RUNNER) + " --seed " + std::to_string(seed) + " --script " +
                            (dir / (name + ".txt")).string() + " --stop 300 --filter position",
                        seen),
                  0);
        // The volumes' middles, each about 2 m across: the hiding grounds' safe place, dark corner,
        // hiding spot, crawl hole and wardrobe; the sauna; the west room's wardrobe.
        const float volumes[][2] = {{-15, -40}, {-8, -38},      {17, -38},      {14.5f, -45},
                                    {12, -40},  {17.5f, 13.5f}, {-19.3f, 11.5f}};
        std::istringstream lines(runner::readFile(seen));
        int longest = 0, still = 0;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string t, kind, who;
            float x = 0, y = 0, z = 0;
            if (!(words >> t >> kind >> who >> x >> y >> z) || kind != "position") continue;
            const bool in = std::any_of(std::begin(volumes), std::end(volumes), [&](const float* v) {
                return std::abs(x - v[0]) < 1.0f && std::abs(z - v[1]) < 1.0f;
            });
            still = in ? still + 1 : 0;
            longest = std::max(longest, still);
        }
        return longest;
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

// The train's chain by the bot's own steering, game after game of a fresh install: the first two
// layouts hide the coin in the coconut, the third lays it on the gravel by the station shop.
TEST_F(BotPlay, WithTheTrainErrandInPracticeItEscapesByTrainInEachLayout) {
    // The ghost may take him five times over in the third layout's longer walk: the first seed
    // whose first three games all leave by train must have done each game's chain.
    int seed = 1;
    for (; seed <= 12; ++seed) {
        ASSERT_NO_FATAL_FAILURE(play(seed, 11.0, "--errand train --difficulty practice"));
        if (result.find("games: escaped by train; escaped by train; escaped by train") != std::string::npos)
            break;
    }
    ASSERT_LE(seed, 12) << "no seed of 1 to 12 left by train in each of its first three games";
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<std::string> chain = {"show ItemCanvas/Labels/electricswitchText",
                                            "show ItemCanvas/Labels/trainkeyText", "sound trainDoorOpen",
                                            "show ItemCanvas/Labels/acceleratorText", "sound trainDoorClose"};
    double from = 0;
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        const double began = firstAt(trace, "scene Scene", from);
        ASSERT_GT(began, 0) << result;
        const double last = firstAt(trace, " ending trainEscape", began);
        ASSERT_GT(last, 0) << result;
        // The coin goes into the slot before the ticket is printed, and the ticket before the doors.
        const double coin = firstAt(trace, "sound coinInMachine", began);
        EXPECT_GT(coin, 0);
        EXPECT_LT(coin, firstAt(trace, "sound ticketPrint", began));
        EXPECT_LT(firstAt(trace, "sound ticketPrint", began), firstAt(trace, "sound trainDoorOpen", began));
        for (const auto& step : chain) {
            const double t = firstAt(trace, step, began);
            EXPECT_GT(t, 0) << step;
            EXPECT_LT(t, last) << step;
        }
        const double split = firstAt(trace, "sound coconutSplit", began);
        if (game < 3) {
            EXPECT_GT(split, began);
            EXPECT_LT(split, coin);
        } else {
            EXPECT_TRUE(split < 0 || split > last) << "the coin lay on the floor";
        }
        from = last;
    }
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
    // Three seeds always; more only while none of them has hidden.
    const int seeds[] = {13, 16, 26, 4, 9, 1, 2, 3, 8};
    for (size_t i = 0; i < std::size(seeds) && (i < 3 || hid == 0); ++i) {
        const int seed = seeds[i];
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

// Hunted close by, it makes for a walk-in hiding place (no button takes him in) and stays there
// with his pad: over a few seeds the runner, replaying its script, shows him standing in one of the
// volumes for seconds on end, the hunters about.
TEST_F(BotPlay, HuntedItWalksIntoAHidingPlaceAndStaysThere) {
    int longest = 0;
    for (int seed = 1; seed <= 8 && longest < 4; ++seed) {
        ASSERT_NO_FATAL_FAILURE(play(seed, 5.0, "--errand none --difficulty easy --hunters both"));
        longest = longestInAVolume(seed);
    }
    EXPECT_GE(longest, 4) << "never a while in a hiding volume";
}

}  // namespace
