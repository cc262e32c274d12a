// Every way a game of the bundled content ends, each played as a road from the menu (or the end
// cut-scene) by the player's input: five captures into each game-over scene, the gate, the train
// and the car out, the end cut-scene's way back to the menu, the hunter choice and practice, and the
// intro played, skipped or switched off on the way to the first morning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BundledGame.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Renderer.h"
#include "game/days/playerCaught.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/SettingsKeys.h"

namespace {

using scenario::BundledGame;
using scenario::Road;
namespace keys = game::keys;

using scenario::kHer;
using scenario::kHim;

// What a road chooses on the menu before it plays: lines of an input script without their times.
// The difficulty toggles lock themselves once on, so practice is tapped rather than set.
constexpr const char* kIntroOff = "select Canvas/OptionsPanel/IntroToggle 0";
constexpr const char* kEndingsPractice = "press Canvas/OptionsPanel/Difficulty/PracticeToggle";
constexpr const char* kGhostOff = "select Canvas/OptionsPanel/GhostToggle 0";
std::string hunterChoice(int choice) {
    return "select Canvas/OptionsPanel/ChooseEnemy/HunterDropdown " + std::to_string(choice);
}

std::string line(double t, const std::string& event) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f ", t);
    return time + event + "\n";
}

// From the menu's start into the game: the consent, the options chosen, then the play, start,
// mission and tip screens' buttons; the last one loads "Scene".
std::string intoTheGame(const std::vector<std::string>& choices) {
    double t = 1.0;
    std::string script = line(t, "press AcceptGdprButton");
    for (const auto& choice : choices) script += line(t += 0.5, choice);
    for (const char* button : {"PlayButton", "StartGameButton", "MissionContinueButton", "TipContinueButton"})
        script += line(t += 0.5, std::string("press ") + button);
    return script;
}

void enterTheGame(BundledGame& g, const std::vector<std::string>& choices) {
    g.script(intoTheGame(choices));
    g.start("Menu");
    if (!g.runToScene("Scene", 20.0)) ADD_FAILURE() << "the menu never started the game";
}

// Input from now on: each event `after` seconds from now.
struct Later {
    double after;
    std::string event;
};
void input(BundledGame& g, const std::vector<Later>& events) {
    std::string script;
    for (const auto& e : events) script += line(g.now() + e.after, e.event);
    g.script(script, "road");
}

bool morning(BundledGame& g, size_t n, double seconds = 60.0) {
    const bool came = g.runUntil([&] { return g.mornings() >= n; }, seconds);
    if (!came) ADD_FAILURE() << "no morning " << n;
    return came;
}

bool capturesReach(BundledGame& g, size_t n, double seconds) {
    return g.runUntil([&] { return g.count("capture") >= n; }, seconds);
}

// The player a step before the hunter, face to face, on the ground he stands on: as if he had
// walked into her.
void standBefore(BundledGame& g, const char* hunter) {
    const auto& h = g.at(hunter)->transform();
    const engine::Vec3 ahead = h.forward();
    auto& player = g.find("Player")->transform();
    engine::Vec3 spot = h.position() + ahead * 1.0f;
    spot.y = player.position().y;
    player.setPosition(spot);
    player.setRotation(engine::math::lookRotation(ahead * -1.0f));
}

// True when a capture comes within `seconds` of his stepping before the hunter.
bool caughtBefore(BundledGame& g, const char* hunter, double seconds) {
    const size_t before = g.count("capture");
    standBefore(g, hunter);
    return capturesReach(g, before + 1, seconds);
}

// The player walks off the high ledge and lands hard.
void fallOffTheLedge(BundledGame& g) {
    g.find("Player")->transform().setPosition(engine::Vec3(-15, 25.4f, 0));
    g.runSeconds(0.5);
    input(g, {{0.1, "joystick Joystick 1 0 for 1"}});
}

// The first four days end by a capture request set as each morning hands over the controls; the
// fifth capture comes from `fifth`, by the game's own rules; then the game over plays to the menu.
void fiveDays(BundledGame& g, bool playerCaught::*request, const std::function<void()>& fifth) {
    for (size_t day = 1; day <= 4; ++day) {
        if (!morning(g, day)) return;
        (*g.find("Player")->get<playerCaught>()).*request = true;
        if (!capturesReach(g, day, 30.0)) ADD_FAILURE() << "no capture on day " << day;
    }
    if (!morning(g, 5)) return;
    fifth();
    if (!capturesReach(g, 5, 30.0)) ADD_FAILURE() << "no fifth capture";
    if (!g.runToMenu(90.0)) ADD_FAILURE() << "the game over never returned to the menu";
}

std::vector<std::string> scenes(const BundledGame& g) {
    std::vector<std::string> out;
    for (const auto& e : g.engine.trace().of("scene")) out.push_back(e.name);
    return out;
}

std::vector<std::string> captures(const BundledGame& g) {
    std::vector<std::string> out;
    for (const auto& e : g.engine.trace().of("capture")) out.push_back(e.name);
    return out;
}

// How often the run wrote `key` to the settings store after it had begun (a road's own set-up of
// the install writes at 0).
size_t writtenInPlay(const BundledGame& g, const std::string& key) {
    size_t n = 0;
    for (const auto& e : g.engine.trace().of("setting"))
        if (e.t > 0.0 && e.name.rfind(key + "=", 0) == 0) ++n;
    return n;
}

// A trace event a road must have shown or played: its kind and what it was about.
struct Seen {
    const char* kind;
    const char* name;
};
void expectSeen(const BundledGame& g, const std::vector<Seen>& seen) {
    for (const auto& s : seen) EXPECT_GE(g.count(s.kind, s.name), 1u) << s.kind << " " << s.name;
}

// What every road leaves: the scenes it went through, the summary, the time scale at 1 and no log
// lines.
void expectTheEnd(BundledGame& g, const std::vector<std::string>& sceneRoad, const std::string& summary) {
    EXPECT_EQ(scenes(g), sceneRoad);
    EXPECT_EQ(g.summary(), summary);
    EXPECT_EQ(g.engine.time().timeScale(), 1.0f);
    g.expectNoLogs();
}

const std::vector<std::string> kMenuGameMenu = {"Menu", "Scene", "Menu"};
const std::vector<std::string> kMenuGame = {"Menu", "Scene"};

// --- the game-over scenes ----------------------------------------------------------------------------

constexpr const char* kSceneMusic[] = {"gameOverMusicCar", "gameOverMusicRoof", "gameOverMusicSubway"};

struct GameOver {
    const char* name;
    int storedBefore;  // the game-over cycle as earlier games left it
    bool practice;
    const char* fifthBy;  // the hunter who takes him the fifth time; none: he falls
    const char* music;    // the scene's music; none in practice
    const char* ending;
    int storedAfter;
    const char* summary;
    bool musicOff = false;  // the music option switched off in an earlier game
};

Road gameOverRoad(const GameOver& c) {
    return {std::string("game over: ") + c.name,
            [c](BundledGame& g) {
                g.engine.settings().setInt(keys::kGameOverScene, c.storedBefore);
                if (c.musicOff) g.engine.settings().setInt(keys::kMusicOnOff, 1);
                std::vector<std::string> choices = {kIntroOff};
                if (c.practice) choices.push_back(kEndingsPractice);
                enterTheGame(g, choices);
                if (c.fifthBy) {
                    fiveDays(g, &playerCaught::hexinaTakePlayer, [&] {
                        // The other hunter far off: a second catch while the day ends would count too.
                        const bool her = std::string(c.fifthBy) == kHer;
                        g.at(her ? kHim : kHer)
                            ->get<engine::NavMeshAgent>()
                            ->warp(her ? engine::Vec3(15, 0, -15) : engine::Vec3(6, 0, -38));
                        caughtBefore(g, c.fifthBy, 20.0);
                    });
                } else {
                    fiveDays(g, &playerCaught::playerFallDead, [&] { fallOffTheLedge(g); });
                }
            },
            [c](BundledGame& g) {
                const auto endings = g.engine.trace().of("ending");
                ASSERT_EQ(endings.size(), 1u);
                EXPECT_EQ(endings[0].name, c.ending);
                for (const char* music : kSceneMusic)
                    EXPECT_EQ(g.count("sound", music), c.music && std::string(music) == c.music ? 1u : 0u)
                        << music;
                // Only the car scene slows down, and it is back at 1 before the text.
                EXPECT_EQ(g.count("timescale", "0.5"), std::string(c.ending) == "gameOverCar" ? 1u : 0u);
                EXPECT_EQ(g.count("show", "GameOverCanvas/GameOverText"), 1u);
                const auto caught = captures(g);
                ASSERT_EQ(caught.size(), 5u);
                EXPECT_LT(g.engine.trace().of("capture").back().t, endings[0].t);
                EXPECT_EQ(g.mornings(), 5u);
                EXPECT_EQ(writtenInPlay(g, keys::kGameOverScene), c.practice ? 0u : 1u);
                EXPECT_EQ(g.engine.settings().getInt(keys::kGameOverScene), c.storedAfter);
                expectTheEnd(g, kMenuGameMenu, c.summary);
            }};
}

// --- the escapes -------------------------------------------------------------------------------------

struct EndingsEscape {
    const char* name;
    std::function<void(BundledGame&)> out;  // from the first morning to the escape's start
    const char* ending;
    const char* summary;
    std::vector<Seen> seen;  // what the ending shows and plays on its way
    std::vector<std::string> choices = {kIntroOff};
};

Road escapeRoad(const EndingsEscape& c) {
    return {std::string("escape: ") + c.name,
            [c](BundledGame& g) {
                // The end cut-scene's variant, which only the car escape resets.
                g.engine.settings().setInt(keys::kTeddyInPlace, 1);
                enterTheGame(g, c.choices);
                if (!morning(g, 1)) return;
                c.out(g);
                // The car road finds and fits every part on foot first; the gate road's chain is long too.
                if (!g.runToMenu(150.0)) ADD_FAILURE() << "the escape never returned to the menu";
            },
            [c](BundledGame& g) {
                const auto endings = g.engine.trace().of("ending");
                ASSERT_EQ(endings.size(), 1u);
                EXPECT_EQ(endings[0].name, c.ending);
                EXPECT_GT(endings[0].t, g.first("show", "Canvas/JoystickParent"));
                expectSeen(g, c.seen);
                EXPECT_EQ(g.count("capture"), 0u);
                // No progress is kept; the car escape resets the end cut-scene's variant.
                const bool car = std::string(c.ending) == "carEscape";
                EXPECT_EQ(writtenInPlay(g, keys::kTeddyInPlace), car ? 1u : 0u);
                EXPECT_EQ(g.engine.settings().getInt(keys::kTeddyInPlace), car ? 0 : 1);
                EXPECT_EQ(writtenInPlay(g, keys::kGameOverScene), 0u);
                expectTheEnd(g, kMenuGameMenu, c.summary);
            }};
}

// A bundled script's lines from this morning on, for a script written for a game whose first
// morning hands over the controls at `controlsAt` s.
std::vector<Later> fromThisMorning(const std::string& file, double controlsAt) {
    std::istringstream lines(scenario::bundledFile(file));
    std::vector<Later> events;
    for (std::string text; std::getline(lines, text);) {
        std::istringstream fields(text);
        double t = 0.0;
        if (text.empty() || text[0] == '#' || !(fields >> t)) continue;
        std::string event;
        std::getline(fields >> std::ws, event);
        events.push_back({t - controlsAt, event});
    }
    return events;
}

// The whole chain of the gate: the shed, the generator, the fuse and the monitor, the crank and the
// bridge, the gate opened and walked through.
void outByTheGate(BundledGame& g) {
    input(g, fromThisMorning("scripts/gate.txt", 16.0));
}

// The whole chain of the train: the coin, the ticket, the robot, the power, the key and the lever.
void rideTheTrain(BundledGame& g) {
    input(g, fromThisMorning("scripts/train.txt", 16.0));
}

// The bundled car script: every part, the key and the screws found and fitted, the garage door
// opened, then three drives into the wall.
void driveOutThroughTheWall(BundledGame& g) {
    input(g, fromThisMorning("scripts/car.txt", 16.05));
}

// --- the end cut-scene -------------------------------------------------------------------------------

struct EndCut {
    const char* name;
    int teddyInPlace;
    bool firstVariant;
};

Road endSceneRoad(const EndCut& c) {
    return {std::string("end scene: ") + c.name,
            [c](BundledGame& g) {
                g.engine.settings().setInt(keys::kTeddyInPlace, c.teddyInPlace);
                // Each variant has faded to black 17 s in and stays there; its button leads back.
                g.script(line(18.0, "press BackToMenuButton"));
                g.start("EndScene");
                if (!g.runToMenu(25.0)) ADD_FAILURE() << "the end scene never returned to the menu";
            },
            [c](BundledGame& g) {
                EXPECT_EQ(g.count("show", "EndCanvas/TheEndText1"), 1u);
                EXPECT_EQ(g.count("show", "EndCanvas/TheEndText2"), 0u);
                // The old woman's variant plays the wind; the farewell puts the teddy key back to 0.
                EXPECT_EQ(g.count("sound", "endSceneWind"), c.firstVariant ? 1u : 0u);
                EXPECT_EQ(writtenInPlay(g, keys::kTeddyInPlace), c.firstVariant ? 0u : 1u);
                EXPECT_EQ(g.engine.settings().getInt(keys::kTeddyInPlace), 0);
                // Only the button took him back, once the scene had played.
                EXPECT_GE(g.first("scene", "Menu"), 18.0);
                expectTheEnd(g, {"EndScene", "Menu"},
                             "0 days played, 0 captures, never reached the game (stopped in \"Menu\")");
            }};
}

// --- who hunts him -----------------------------------------------------------------------------------

// Each hunter's armature and mesh, which a game without that hunter hides.
struct Body {
    const char* hunter;
    const char* bones;
    const char* skin;
    const char* capture;
};
const Body kBodies[] = {{kHer, "HexinaParent/Hexina/HexinaModel/HexinaBones",
                         "HexinaParent/Hexina/HexinaModel/HexinaSkin", "hexinaTakePlayer"},
                        {kHim, "GranpaParent/Granpa/GranpaBones",
                         "GranpaParent/Granpa/GranpaModel/GranpaSkin", "granpaTakePlayer"}};

struct Hunters {
    const char* name;
    std::vector<std::string> choices;  // on the menu
    int stored;                        // "hexinagrampsboth" as the menu leaves it
    bool seen[2];                      // the old woman, the old man
    // Whether each takes him: the bundled hunters hold him for the capture, or strike him, only
    // while they play; a hunter out of the game only stands there.
    bool blow;
    bool takes[2];
};

Road huntersRoad(const Hunters& c) {
    return {std::string("hunters: ") + c.name,
            [c](BundledGame& g) {
                std::vector<std::string> choices = {kIntroOff};
                choices.insert(choices.end(), c.choices.begin(), c.choices.end());
                enterTheGame(g, choices);
                // He steps before each hunter in turn, a short while each, first before one who takes
                // him: a hunter left standing is in the other's way. A capture ends the day first.
                const int order[2] = {c.takes[0] || !c.takes[1] ? 0 : 1, c.takes[0] || !c.takes[1] ? 1 : 0};
                size_t day = 1;
                for (const int i : order) {
                    if (!morning(g, day)) return;
                    if (c.blow)
                        for (const Body& each : kBodies)
                            g.at(each.hunter)->get<game::HunterBlackboard>()->playerCaughtLastTime = true;
                    if (caughtBefore(g, kBodies[i].hunter, 3.0)) ++day;
                }
                morning(g, day);
            },
            [c](BundledGame& g) {
                EXPECT_EQ(g.engine.settings().getInt(keys::kHunters), c.stored);
                std::vector<std::string> expected;
                for (int i = 0; i < 2; ++i)
                    if (c.takes[i]) expected.push_back(kBodies[i].capture);
                if (!c.takes[0] && c.takes[1]) std::reverse(expected.begin(), expected.end());
                EXPECT_EQ(captures(g), expected);
                // Out of the game, a hunter is still about, only unseen.
                for (int i = 0; i < 2; ++i) {
                    const Body& b = kBodies[i];
                    ASSERT_TRUE(g.at(b.hunter)) << b.hunter;
                    EXPECT_TRUE(g.at(b.hunter)->activeSelf()) << b.hunter;
                    EXPECT_EQ(g.at(b.bones)->activeSelf(), c.seen[i]) << b.bones;
                    EXPECT_EQ(g.at(b.skin)->get<engine::Renderer>()->enabled(), c.seen[i]) << b.skin;
                }
                std::string summary =
                    expected.empty() ? "1 day played, 0 captures"
                    : expected.size() == 1
                        ? "2 days played, 1 capture (" + expected[0] + ")"
                        : "3 days played, 2 captures (1 " + expected[0] + ", 1 " + expected[1] + ")";
                expectTheEnd(g, kMenuGame, summary + ", still playing (stopped in \"Scene\")");
            }};
}

// --- the intro ---------------------------------------------------------------------------------------

enum class Intro { Plays, Skipped, Off };

Road introRoad(const char* name, Intro intro) {
    return {std::string("intro: ") + name,
            [intro](BundledGame& g) {
                enterTheGame(g, intro == Intro::Off ? std::vector<std::string>{kIntroOff}
                                                    : std::vector<std::string>{});
                if (intro == Intro::Skipped) {
                    if (!g.runUntil([&] { return g.count("show", "DayCanvas/SkipIntroButton") > 0; }, 10.0))
                        ADD_FAILURE() << "no skip button";
                    input(g, {{1.0, "press SkipIntroButton"}});
                }
                morning(g, 1, 120.0);
            },
            [intro](BundledGame& g) {
                const double scene = g.first("scene", "Scene");
                const double day = g.first("show", "Canvas/JoystickParent");
                EXPECT_EQ(g.engine.settings().getInt(keys::kIntroOnOff), intro == Intro::Off ? 1 : 0);
                EXPECT_EQ(g.count("show", "DayCanvas/SkipIntroButton"), intro == Intro::Off ? 0u : 1u);
                EXPECT_EQ(g.count("sound", "introMusic") > 0, intro != Intro::Off);
                if (intro != Intro::Off) {
                    const double hidden = g.first("hide", "DayCanvas/SkipIntroButton");
                    EXPECT_GT(hidden, scene);
                    EXPECT_LT(hidden, day);
                }
                // The intro's own end hands over 73 s in; a skip or no intro long before.
                if (intro == Intro::Plays) {
                    EXPECT_GT(day - scene, 73.0);
                } else {
                    EXPECT_LT(day - scene, 40.0);
                }
                EXPECT_EQ(g.day()->DayCounter, 1.0f);
                EXPECT_FALSE(g.find("IntroScene"));
                EXPECT_TRUE(g.controlsShown());
                expectTheEnd(g, kMenuGame, "1 day played, 0 captures, still playing (stopped in \"Scene\")");
            }};
}

}  // namespace

std::vector<Road> scenario::endingRoads() {
    std::vector<Road> roads;
    for (const GameOver& c : {
             GameOver{"car", 0, false, kHer, "gameOverMusicCar", "gameOverCar", 1,
                      "5 days played, 5 captures (5 hexinaTakePlayer), game over (car scene)"},
             GameOver{"roof", 1, false, kHim, "gameOverMusicRoof", "gameOverRoof", 2,
                      "5 days played, 5 captures (4 hexinaTakePlayer, 1 granpaTakePlayer), game over (roof "
                      "scene)"},
             GameOver{"subway", 2, false, kHer, "gameOverMusicSubway", "gameOverSubway", 0,
                      "5 days played, 5 captures (5 hexinaTakePlayer), game over (subway scene)"},
             // With the music off the set's music stays silent.
             GameOver{"car, music off", 0, false, kHer, nullptr, "gameOverCar", 1,
                      "5 days played, 5 captures (5 hexinaTakePlayer), game over (car scene)", true},
             // Practice leaves the cycle where it stood.
             GameOver{"practice", 2, true, nullptr, nullptr, "gameOverPractice", 2,
                      "5 days played, 5 captures (5 playerFallDead), game over (practice scene)"},
         })
        roads.push_back(gameOverRoad(c));
    roads.push_back(escapeRoad({"gate",
                                outByTheGate,
                                "gateEscape",
                                "1 day played, 0 captures, escaped by the gate",
                                {{"sound", "gateUnlock"},
                                 {"sound", "bridgeDown"},
                                 {"sound", "gateOpen"},
                                 {"sound", "escapeMusic"},
                                 {"show", "EscapeCanvas/EscapeBlackScreen"},
                                 {"show", "EscapeCanvas/CongratulationsText"}},
                                // No hunter in the way of the long chain, and no ghost to turn his view.
                                {kIntroOff, kEndingsPractice, kGhostOff}}));
    roads.push_back(escapeRoad({"train",
                                rideTheTrain,
                                "trainEscape",
                                "1 day played, 0 captures, escaped by train",
                                {{"sound", "electricHum"},
                                 {"sound", "escapeMusicSubway"},
                                 {"sound", "trainCrash"},
                                 {"show", "EscapeCanvas/CongratulationsText"}},
                                // No hunter in the way of the long walk to the station.
                                {kIntroOff, kEndingsPractice}}));
    roads.push_back(escapeRoad({"car",
                                driveOutThroughTheWall,
                                "carEscape",
                                "1 day played, 0 captures, escaped by car",
                                {{"sound", "carEngineStart"},
                                 {"sound", "carCrash"},
                                 {"sound", "carEscapeMusic"},
                                 {"show", "CarEscapeCam/EndCanvas/TheEndText"}}}));
    roads.push_back(endSceneRoad({"at the door", 0, true}));
    roads.push_back(endSceneRoad({"the teddy back", 1, false}));
    const std::string both = hunterChoice(0), her = hunterChoice(1), him = hunterChoice(2);
    for (const Hunters& c : {
             Hunters{"both", {both}, 0, {true, true}, false, {true, true}},
             Hunters{"the old woman", {her}, 1, {true, false}, false, {true, false}},
             Hunters{"the old man", {him}, 2, {false, true}, false, {false, true}},
             Hunters{"practice", {kEndingsPractice}, 0, {false, false}, false, {false, false}},
             Hunters{"both, by the blow", {both}, 0, {true, true}, true, {true, true}},
             Hunters{"the old woman, by the blow", {her}, 1, {true, false}, true, {true, false}},
             Hunters{"the old man, by the blow", {him}, 2, {false, true}, true, {false, true}},
             Hunters{"practice, by the blow", {kEndingsPractice}, 0, {false, false}, true, {false, false}},
         })
        roads.push_back(huntersRoad(c));
    roads.push_back(introRoad("plays", Intro::Plays));
    roads.push_back(introRoad("skipped", Intro::Skipped));
    roads.push_back(introRoad("off", Intro::Off));
    return roads;
}

namespace {

class Endings : public testing::TestWithParam<size_t> {};

// Each road is also played a second time for the same trace.
TEST_P(Endings, PlayToTheirEnd) {
    scenario::playCheckedAndTwice(scenario::endingRoads()[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Bundled, Endings, testing::Range<size_t>(0, scenario::endingRoads().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return scenario::testName(scenario::endingRoads()[info.param].name);
                         });

}  // namespace
