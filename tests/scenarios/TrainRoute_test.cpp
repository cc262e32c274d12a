// The train escape as a player earns it in the bundled game: content/scripts/train.txt played from
// the first morning of a fresh install in practice, through the coin in the coconut, the ticket the
// robot checks before it opens the train, the power box, the key and the lever in the cab; and the
// same script with one step left out, which leaves him on the station.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "BundledGame.h"
#include "Steer.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/days/CheckExitDoors.h"
#include "game/house/FadeNightSound.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/items/InventorySystem.h"
#include "game/shared/SettingsKeys.h"

namespace {

using scenario::BundledGame;
namespace keys = game::keys;

// The script without its lines at the given times (the time as written at the line's start).
std::string trainRouteWithout(std::string script, std::initializer_list<const char*> times) {
    for (const char* t : times) {
        const std::string head = std::string("\n") + t + " ";
        const auto at = script.find(head);
        EXPECT_NE(at, std::string::npos) << t;
        if (at == std::string::npos) continue;
        script.erase(at + 1, script.find('\n', at + 1) - at);
    }
    return script;
}

// A fresh install set to practice with the intro off, as the script's header asks, straight into
// the game scene as `hexhouse --scene Scene` plays it.
struct Station : BundledGame {
    // `cycle`: where the item-layout cycle stands, as earlier games left it (0: a fresh install).
    explicit Station(const std::string& script, int cycle = 0, uint64_t seed = 1) : BundledGame(seed) {
        if (cycle) engine.settings().setInt(keys::kRandomLayout, cycle);
        engine.settings().setInt(keys::kDifficulty, 4);
        engine.settings().setInt(keys::kIntroOnOff, 1);
        ok = this->script(script, "train.txt") && start("Scene");
        if (ok) exits = controller()->get<CheckExitDoors>();
    }
    engine::Color lamp() const {
        return find("SubwayStation/Train/TrainControlLamp")->get<engine::Renderer>()->material.color();
    }
    engine::Ref<TicketRobotScript> robot() const {
        return find("SubwayRobotParent")->get<TicketRobotScript>();
    }
    bool ok = false;
    engine::Ref<CheckExitDoors> exits;
};

const engine::Color kGreen{0, 1, 0, 1};

}  // namespace

TEST(TrainRoute, TheScriptEarnsEveryStepAndTheTrainTakesHimOut) {
    Station g(scenario::bundledFile("scripts/train.txt"));
    ASSERT_TRUE(g.ok);
    double keyIn = -1, green = -1;
    // Where the night sound was asked to swell: on the platform, crossing its line at x 17.
    float swellAt = -1;
    auto night = g.find("NightAmbience")->get<FadeNightSound>();
    const bool started = g.runUntil([&] { return g.count("ending") > 0; }, 90.0,
                                    [&] {
                                        if (keyIn < 0 && g.exits->trainKeyIsOK) keyIn = g.now();
                                        if (green < 0 && g.lamp() == kGreen) green = g.now();
                                        if (swellAt < 0 && night->soundHigh)
                                            swellAt = g.find("Player")->transform().position().x;
                                    });
    ASSERT_TRUE(started) << "no ending";

    // The chain in the order he earns it.
    const double coin = g.first("sound", "coinPickUp");
    const double paid = g.first("sound", "coinInMachine");
    const double printed = g.first("sound", "ticketPrint");
    const double checked = g.first("sound", "robotCheckTicket");
    const double opened = g.first("sound", "trainDoorOpen");
    const double power = g.first("sound", "electricHum");
    const double start = g.first("ending", "trainEscape");
    EXPECT_GT(g.first("sound", "coconutSplit"), 0.0);
    EXPECT_GT(coin, g.first("sound", "coconutSplit"));
    EXPECT_GT(paid, coin);
    EXPECT_GT(printed, paid);
    EXPECT_GT(checked, printed) << "the robot looks at the ticket once he holds it";
    EXPECT_GT(opened, checked) << "and opens the train after that";
    EXPECT_EQ(g.count("sound", "trainDoorOpen"), 2u);
    EXPECT_GT(g.first("sound", "robotAlarm"), 0.0) << "before the ticket it raised the alarm";
    EXPECT_LT(g.first("sound", "robotAlarm"), printed);
    EXPECT_GT(power, 0.0);
    EXPECT_GT(keyIn, power);
    EXPECT_NEAR(green - keyIn, 0.8, 0.05) << "green 0.8 s after the key, the power being on";
    EXPECT_EQ(g.count("sound", "trainDoorClose"), 2u) << "both pairs shut from the cab";
    EXPECT_GT(start, opened);
    EXPECT_TRUE(g.robot()->playerOK);
    EXPECT_TRUE(g.exits->trainHasPower);
    EXPECT_TRUE(g.exits->trainEscapeIsOn);
    EXPECT_NEAR(swellAt, 17.0f, 0.8f) << "the night sound swells as he crosses the platform at x 17";
    EXPECT_TRUE(g.find("Accelerator_Forward"));
    EXPECT_FALSE(g.find("Player"));

    ASSERT_TRUE(g.runToMenu(40.0));
    EXPECT_NEAR(g.first("scene", "Menu") - start, 32.5, 0.05);
    EXPECT_EQ(g.count("capture"), 0u);
    EXPECT_EQ(g.summary(), "1 day played, 0 captures, escaped by train");
    g.expectNoLogs();
}

// The robot in the third layout's route, on seeds where the unseen hunters stand in its way: the
// old man's touch slab under it in the very frame it takes the ticket, which stops it (2 as the
// play-tester met it, 3 as it is now); the noise maker its alarm dropped, over which it rolled and
// turned back to its post, where the old woman stood in its eye for 20 s (6). It checks the ticket
// as he takes it, and opens the train.
TEST(TrainRoute, TheRobotChecksTheTicketAsHeTakesItAndOpensTheTrainWhereverTheHuntersStand) {
    for (const uint64_t seed : {2u, 3u, 6u}) {
        SCOPED_TRACE(seed);
        Station g(scenario::bundledFile("scripts/train-layout3.txt"), 2, seed);
        ASSERT_TRUE(g.ok);
        ASSERT_TRUE(g.runUntil([&] { return g.count("ending") > 0; }, 110.0)) << "no ending";
        const double taken = g.first("hide", "ItemCanvas/Labels/trainTicketText");
        const double checked = g.first("sound", "robotCheckTicket");
        EXPECT_GT(taken, g.first("sound", "ticketPrint"));
        EXPECT_NEAR(checked - taken, 2.0, 0.1) << "beside him as he takes it: its 2 s look";
        EXPECT_GT(g.first("sound", "trainDoorOpen"), checked);
        EXPECT_TRUE(g.robot()->AfterDoorsActivated);
        EXPECT_GT(g.first("ending", "trainEscape"), 0.0);
        EXPECT_EQ(g.summary(), "1 day played, 0 captures, escaped by train (stopped in \"Scene\")");
    }
}

// Each step left out of the script leaves the train where it stands: what he meets instead, and
// where the chain stops.
struct Missing {
    const char* what;
    std::initializer_list<const char*> skipped;  // lines of the script left out, by their times
    const char* hint;                            // shown on the way; none when nothing answers
    bool doorsOpen;                              // the robot opened the train all the same
    int cycle = 0;                               // the item-layout cycle before the game
};

TEST(TrainRoute, WithAStepLeftOutTheTrainDoesNotTakeHim) {
    const Missing cases[] = {
        // The slot wants a coin; no ticket, so the robot never opens the train.
        {"no coin", {"40.4"}, "ItemCanvas/Hints/NeedAcoinText", false},
        // The third layout puts the safe key in the coconut, and its coin on the gravel, where this
        // script walks past it (train-layout3.txt takes it).
        {"a coconut without the coin", {}, "ItemCanvas/Hints/NeedAcoinText", false, 2},
        // The ticket left in its tray: the robot keeps its alarm up and the doors shut.
        {"no ticket", {"50"}, nullptr, false},
        // The spare switch left on its hook: two levers do not power the train.
        {"no power", {"50.9", "51.7"}, "ItemCanvas/Hints/TrainNoPowerText", true},
        // The key left on its hook: its lock asks for it, and so does the lever.
        {"no key", {"54.6"}, "ItemCanvas/Hints/NeedTrainKeyText", true},
        // The second pair left open.
        {"a pair open", {"76.9"}, "ItemCanvas/Hints/NeedCloseDoorsText", true},
    };
    for (const Missing& c : cases) {
        SCOPED_TRACE(c.what);
        Station g(trainRouteWithout(scenario::bundledFile("scripts/train.txt"), c.skipped), c.cycle);
        ASSERT_TRUE(g.ok);
        g.runTo(90.0);
        EXPECT_EQ(g.count("ending"), 0u);
        EXPECT_FALSE(g.exits->trainEscapeIsOn);
        EXPECT_TRUE(g.find("Player"));
        if (c.hint) {
            EXPECT_GT(g.first("show", c.hint), 0.0) << c.hint;
        }
        EXPECT_EQ(g.robot()->AfterDoorsActivated, c.doorsOpen);
        EXPECT_EQ(g.count("sound", "trainDoorOpen"), c.doorsOpen ? 2u : 0u);
        // With the doors shut the train's shell keeps him on the platform.
        if (!c.doorsOpen) {
            EXPECT_GT(g.find("Player")->transform().position().z, -17.9f);
        }
        EXPECT_EQ(g.summary(), "1 day played, 0 captures, still playing (stopped in \"Scene\")");
    }
}

// The hunters' paths: shut out of the train until the robot activates its doors, then let in.
TEST(TrainRoute, TheHuntersFindNoWayIntoTheTrainUntilItsDoorsAreActivated) {
    Station g(scenario::bundledFile("scripts/train.txt"));
    ASSERT_TRUE(g.ok);
    g.runTo(17.0);
    // A walker of the hunters' size on the platform, bound for the driver's cab.
    auto walker = g.engine.createObject("TrainWalker");
    walker->transform().setPosition({15, 0.1f, -15.5f});
    auto agent = walker->add<engine::NavMeshAgent>();
    g.runFrames(1);
    ASSERT_TRUE(agent->isOnNavMesh());
    const engine::Vec3 cab{17.5f, 0, -19.2f};
    const auto wayIn = [&] {
        const auto hit = engine::samplePosition(cab, 0.3f);
        return hit && agent->setDestination(hit->position) && agent->pathComplete;
    };
    EXPECT_FALSE(wayIn());
    agent->speed = 0;
    ASSERT_TRUE(g.runUntil([&] { return g.count("sound", "trainDoorOpen") >= 2; }, 60.0));
    g.runFrames(2);
    EXPECT_TRUE(wayIn());
}

// In the cab the accelerator lever on its hook is offered from either side of it, not only to a
// player standing right before it: the route up to the lever, then a step west of it and a look.
TEST(TrainRoute, TheCabsLeverIsOfferedFromBesideItsHook) {
    std::string script = scenario::bundledFile("scripts/train.txt");
    script.erase(script.find("\n74    press"));
    Station g(script);
    ASSERT_TRUE(g.ok);
    g.runTo(74.0);
    auto lever = g.find("SubwayStation/Train/AcceleratorLever");
    ASSERT_TRUE(lever);
    const engine::Vec3 hook = lever->transform().position();
    ASSERT_TRUE(g.walk("1 0", 0.12));
    ASSERT_LT(g.find("Player")->transform().position().x, hook.x - 0.3f) << "not west of the hook";
    ASSERT_TRUE(scenario::lookAt(g, hook));
    g.runSeconds(0.3);
    EXPECT_TRUE(g.onScreen("ItemCanvas/Labels/acceleratorText"));
    ASSERT_TRUE(g.onScreen("ItemCanvas/PickUpButton"));
    ASSERT_TRUE(g.press("PickUpButton", 0.3));
    EXPECT_TRUE(g.controller()->get<InventorySystem>()->handaccelerator);
}

// The robot's ground ray meets the platform wherever it rolls, the strip of the night sound's slab
// round the feet at x 17 and the spots by the end wall included: were it to meet the slab, the robot
// would take itself for off its ground there and roll back to its post.
TEST(TrainRoute, TheRobotsGroundRayMeetsThePlatformUnderTheSlabsRoundTheFeet) {
    Station g(scenario::bundledFile("scripts/train.txt"));
    ASSERT_TRUE(g.ok);
    g.runTo(17.0);
    auto robot = g.find("SubwayRobotParent");
    const float rise = robot->get<TicketRobotScript>()->checkGround->transform().position().y -
                       robot->transform().position().y;
    for (const float x : {10.0f, 15.5f, 16.6f, 17.0f, 17.4f, 18.5f})
        for (const float z : {-17.4f, -15.5f, -13.5f}) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(z));
            const auto hit = engine::physics::raycast({x, 0.1f + rise, z}, {0, -1, 0}, 5.0f);
            ASSERT_TRUE(hit && hit->gameObject);
            EXPECT_EQ(hit->gameObject->name, "Subway_Station");
        }
}
