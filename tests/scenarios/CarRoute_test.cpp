// The car escape as content/scripts/car.txt plays it from the first morning, on Normal with the old
// woman hunting as README gives it and in practice: every part, the key and the six screws found and
// fitted, the garage door opened, three drives into the wall. Each step left out of the script
// leaves the car in the garage.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "BundledGame.h"
#include "game/shared/SettingsKeys.h"

namespace {

using scenario::BundledGame;

constexpr double kPlayed = 115.0;  // the menu is back by then

// The script as the runner reads it, without the lines that start with any of `leftOut` (their
// times: each line of the script starts with a time of its own).
std::string carScript(const std::vector<std::string>& leftOut = {}) {
    std::istringstream lines(scenario::bundledFile("scripts/car.txt"));
    std::string script;
    for (std::string line; std::getline(lines, line);) {
        bool keep = true;
        for (const auto& t : leftOut) keep = keep && line.rfind(t + " ", 0) != 0;
        if (keep) script += line + "\n";
    }
    return script;
}

// When `clip` first played from the object at `source`; -1 when never.
double firstSound(const BundledGame& g, const std::string& clip, const std::string& source) {
    for (const auto& e : g.engine.trace().of("sound", clip))
        if (e.detail == source) return e.t;
    return -1.0;
}

constexpr int kNormal = 1, kCarRoutePractice = 4;

// From the game scene's start with a fresh settings file, as README's command plays it.
void playFromTheFirstMorning(BundledGame& g, const std::string& script, int difficulty) {
    g.engine.settings().setInt(game::keys::kDifficulty, difficulty);
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kHunters, 1);  // the old woman hunts
    ASSERT_TRUE(g.script(script, "car.txt"));
    ASSERT_TRUE(g.start("Scene"));
    g.runUntil([&] { return g.now() >= kPlayed; }, kPlayed + 1.0);
}

struct CarRouteEscapeCase {
    int difficulty;
    const char* endText;  // on the escape camera the broken wall shows
};
void PrintTo(const CarRouteEscapeCase& c, std::ostream* os) {
    *os << "difficulty " << c.difficulty;
}

class CarRouteEscape : public testing::TestWithParam<CarRouteEscapeCase> {};

TEST_P(CarRouteEscape, TheScriptEscapesByCar) {
    const CarRouteEscapeCase& c = GetParam();
    BundledGame g;
    playFromTheFirstMorning(g, carScript(), c.difficulty);
    const auto endings = g.engine.trace().of("ending");
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].name, "carEscape");
    EXPECT_EQ(g.summary(), "1 day played, 0 captures, escaped by car");
    EXPECT_NEAR(g.first("show", c.endText) - endings[0].t, 3.0, 0.05);
    EXPECT_EQ(g.engine.settings().getInt(game::keys::kTeddyInPlace), 0);
    // Everything was found, fitted and the door opened on the way, before the engine ran.
    const double started = g.first("sound", "carEngineStart");
    ASSERT_GT(started, 0.0);
    for (const char* label :
         {"SparkPlugText", "ScrewText", "FuelText", "TopplockText", "BatteryText", "CarKeyText"})
        EXPECT_LT(g.first("show", std::string("CarPartsCanvas/") + label), started) << label;
    const double fitted = firstSound(g, "placeObject", "CarEngine/FitSound");
    const double opened = firstSound(g, "doorOpen", "GarageDoor");
    EXPECT_GT(fitted, 0.0);
    EXPECT_GT(opened, 0.0);
    EXPECT_LT(fitted, started);
    EXPECT_LT(opened, started);
    EXPECT_EQ(g.count("show", "CarCanvas/CanNotStartCarText"), 0u);
    EXPECT_EQ(g.count("show", "CarCanvas/OpenDoorFirstText"), 0u);
    EXPECT_GT(endings[0].t, started);
    g.expectNoLogs();
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, CarRouteEscape,
    testing::Values(CarRouteEscapeCase{kNormal, "CarEscapeCam/EndCanvas/TheEndText"},
                    CarRouteEscapeCase{kCarRoutePractice,
                                       "CarEscapeCamNoHexina/CarEscapeEnd/CarEscapeEndCanvas/TheEndText"}),
    [](const testing::TestParamInfo<CarRouteEscapeCase>& info) {
        return std::string(info.param.difficulty == kCarRoutePractice ? "Practice" : "Normal");
    });

struct CarRouteLeftOutCase {
    const char* name;
    std::vector<std::string> lines;  // the times of the script lines left out
    const char* shown;               // what the car says instead of leaving
};

// The take presses at each part, the fit and the garage door; the screws lie three a spot.
const CarRouteLeftOutCase kLeftOut[] = {
    {"the spark plug", {"33.9"}, "CarCanvas/CanNotStartCarText"},
    {"one screw", {"38.2"}, "CarCanvas/CanNotStartCarText"},
    {"the petrol", {"41.1"}, "CarCanvas/CanNotStartCarText"},
    {"the cylinder head", {"44.3"}, "CarCanvas/CanNotStartCarText"},
    {"the battery", {"47.3"}, "CarCanvas/CanNotStartCarText"},
    {"three screws", {"48.9", "49.3", "49.7"}, "CarCanvas/CanNotStartCarText"},
    {"the fitting", {"51.9"}, "CarCanvas/CanNotStartCarText"},
    {"the garage door", {"52.3"}, "CarCanvas/OpenDoorFirstText"},
    {"the car key", {"55.3"}, "CarCanvas/NeedCarKeyText"},
};

void PrintTo(const CarRouteLeftOutCase& c, std::ostream* os) {
    *os << c.name;
}

class CarRouteLeftOut : public testing::TestWithParam<CarRouteLeftOutCase> {};

TEST_P(CarRouteLeftOut, LeavesTheCarInTheGarage) {
    const CarRouteLeftOutCase& c = GetParam();
    const std::string full = carScript(), script = carScript(c.lines);
    ASSERT_LT(script.size(), full.size()) << "no line left out";
    BundledGame g;
    // In practice: no hunter ends the wait at the car.
    playFromTheFirstMorning(g, script, kCarRoutePractice);
    EXPECT_EQ(g.count("ending"), 0u);
    EXPECT_EQ(g.summary(), "1 day played, 0 captures, still playing (stopped in \"Scene\")");
    EXPECT_GE(g.count("show", c.shown), 1u);
    EXPECT_EQ(g.count("show", "CarEscapeCamNoHexina/CarEscapeEnd/CarEscapeEndCanvas/TheEndText"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Bundled, CarRouteLeftOut, testing::ValuesIn(kLeftOut),
                         [](const testing::TestParamInfo<CarRouteLeftOutCase>& info) {
                             return scenario::testName(info.param.name);
                         });

// Before anything is found, the car's buttons are nowhere on the screen: pressing them all from the
// spawn all the first minutes long starts nothing.
TEST(CarRoute, NoCarButtonBeforeTheCar) {
    std::string script;
    for (int t = 17; t < 100; t += 2)
        for (const char* b :
             {"CarCanvas/CarDoorButton", "CarCanvas/StartButton", "CarCanvas/ReverseButton",
              "CarCanvas/ForwardButton", "CarPartsCanvas/TakePartButton", "CarPartsCanvas/FitPartsButton"})
            script += std::to_string(t) + " press " + b + "\n";
    BundledGame g;
    playFromTheFirstMorning(g, script, kCarRoutePractice);
    EXPECT_EQ(g.count("ending"), 0u);
    EXPECT_EQ(g.count("sound", "carEngineStart"), 0u);
    for (const char* b : {"CarCanvas/CarDoorButton", "CarCanvas/StartButton", "CarPartsCanvas/TakePartButton",
                          "CarPartsCanvas/FitPartsButton"}) {
        EXPECT_EQ(g.count("show", b), 0u) << b;
        EXPECT_FALSE(g.find(b)) << b;
    }
}

}  // namespace
