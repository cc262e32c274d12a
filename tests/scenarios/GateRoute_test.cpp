// The way out by the main gate, played on the bundled game in practice: the raised drawbridge and
// the locked gate stop a player who walks east without the chain, each step of the chain (the crank
// on its post, the fuse in the monitor's box, the monitor's button) does its part and no more, and
// the route script takes him out by the gate.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BundledGame.h"
#include "game/items/InventorySystem.h"
#include "game/items/PickUpSystem.h"
#include "support/Bundled.h"

namespace {

constexpr const char* kGate = "EntranceGate";
constexpr const char* kTrigger = "EscapeGateTrigger";
constexpr const char* kStop = "GateLane/GateEscapeStop";

struct GateRouteMorning : scenario::PracticeMorning {
    void input(double after, const std::string& line) {
        script(std::to_string(now() + after) + " " + line + "\n");
    }
    // Stands at (x, z), looks at `target` and taps the pick-up button.
    void use(float x, float z, const engine::Vec3& target) {
        fixture::standAndLook(*this, x, z, target);
        fixture::press(*this, "PickUpButton");
        runSeconds(0.2);
    }
    void takeTheCrankAndLowerTheBridge() {
        use(6, 10.8f, {6, 2.7f, 12});
        use(9.6f, -2.8f, {11, 2.55f, -2.8f});
        use(9.6f, -2.8f, {11, 2.55f, -2.8f});
        runSeconds(5.5);
    }
    // The shed key opens the cable shed, where the fuse lies beside the cable; it goes into the
    // monitor's box.
    void fitTheFuse() {
        use(0, 5.8f, {0, 2.75f, 7.15f});
        use(-26.0f, 14.4f, {-26.0f, 2.5f, 15.85f});
        fixture::standAndLook(*this, -26.6f, 14.4f, {-26.6f, 2, 16});
        fixture::press(*this, "DoorCanvas/OpenDoorButton");
        runSeconds(2.0);
        use(-26.4f, 18.0f, {-26.4f, 2.65f, 19.4f});
        use(-29.15f, 11.0f, {-29.15f, 2.7f, 12.15f});
    }
    void pressTheMonitor() { use(-28.0f, 11.0f, {-28.0f, 2.7f, 12.15f}); }
    // From the gravel west of the lane, a sidestep east (his right) for `seconds`.
    float walkEast(double seconds) {
        fixture::standAndLook(*this, 8, 0, {20, 2.6f, 0});
        input(0.1, "joystick Joystick 1 0 for " + std::to_string(seconds));
        runSeconds(seconds + 1.0);
        return find("Player")->transform().position().x;
    }
    bool gateLocked() const {
        return at(kGate)->tag == "gatelocked" && !at(kTrigger)->activeSelf() && at(kStop)->activeSelf();
    }
    bool hint(const std::string& name) const { return count("show", "ItemCanvas/Hints/" + name) > 0; }
};

TEST(GateRoute, WalkingEastTheRaisedBridgeStopsHimAndNothingEnds) {
    GateRouteMorning g;
    ASSERT_TRUE(g.started);
    EXPECT_TRUE(g.gateLocked());
    const float x = g.walkEast(4.0);
    EXPECT_LT(x, 15.5f) << "through the raised bridge";
    EXPECT_GT(x, 13.0f) << "never reached the bridge";
    EXPECT_EQ(g.count("ending"), 0u);
}

// The crank lowers the bridge; the locked gate still stops him, and the open-door button at it only
// rattles it.
TEST(GateRoute, OverTheLoweredBridgeTheLockedGateStopsHim) {
    GateRouteMorning g;
    ASSERT_TRUE(g.started);
    fixture::standAndLook(g, 9.6f, -2.8f, {11, 2.55f, -2.8f});
    fixture::press(g, "PickUpButton");
    EXPECT_TRUE(g.hint("NeedBridgeCrankText")) << "the post without the crank";
    g.takeTheCrankAndLowerTheBridge();
    EXPECT_TRUE(g.at("PickUpHolder")->get<PickUpSystem>()->bridgeIsDown);
    EXPECT_FALSE(g.find("BridgeCrank")) << "the crank left its crate";
    EXPECT_GT(g.count("sound", "bridgeDown"), 0u);

    const float x = g.walkEast(3.0);
    EXPECT_GT(x, 16.0f) << "the lowered bridge still stands in the lane";
    EXPECT_LT(x, 19.0f) << "through the locked gate";
    fixture::standAndLook(g, 16.5f, 0, {19, 2.5f, 0});
    fixture::press(g, "DoorCanvas/OpenDoorButton");
    g.runSeconds(1.0);
    EXPECT_GT(g.count("sound", "doorLocked"), 0u);
    EXPECT_TRUE(g.gateLocked());
    EXPECT_LT(g.walkEast(3.0), 19.0f);
    EXPECT_EQ(g.count("ending"), 0u);
}

// The crank in the hand shows its model; dropped, it lands in front of him with its noise, an item
// he takes again.
TEST(GateRoute, TheDroppedCrankIsTakenAgain) {
    GateRouteMorning g;
    ASSERT_TRUE(g.started);
    g.use(6, 10.8f, {6, 2.7f, 12});
    auto hand = g.controller()->get<InventorySystem>();
    ASSERT_TRUE(hand->handbridgecrank);
    EXPECT_TRUE(g.at("HandHolder/BridgeCrankHand")->activeSelf());
    // Dropped on the house's floor, which sounds.
    fixture::standAndLook(g, -6, 12, {-6, 1, 16});
    fixture::press(g, "DropButton");
    g.runSeconds(1.5);
    EXPECT_FALSE(hand->handbridgecrank);
    EXPECT_FALSE(g.at("HandHolder/BridgeCrankHand")->activeSelf());
    auto dropped = g.find("BridgeCrank(Clone)");
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->tag, "bridgecrank");
    EXPECT_GT(g.count("sound", "itemDropFloor"), 0u) << "its landing is heard";
    g.use(-6, 11, dropped->transform().position());
    EXPECT_TRUE(hand->handbridgecrank);
}

// Each step of the monitor left out leaves the gate locked, its trigger hidden and the gateway
// closed, with the hint for what is missing.
TEST(GateRoute, TheMonitorUnlocksNothingWithoutItsFuseAndPower) {
    struct Case {
        const char* name;
        bool fuse;
        const char* hint;
    };
    for (const Case& c : std::vector<Case>{{"no fuse", false, "ItNotWorkText"},
                                           {"fuse, no power", true, "NoElectricityText"}}) {
        SCOPED_TRACE(c.name);
        GateRouteMorning g;
        ASSERT_TRUE(g.started);
        if (c.fuse) {
            fixture::standAndLook(g, -29.15f, 11.0f, {-29.15f, 2.7f, 12.15f});
            fixture::press(g, "PickUpButton");
            EXPECT_TRUE(g.hint("NeedFuseText")) << "the fuse box without the fuse";
            g.fitTheFuse();
            EXPECT_TRUE(g.at("CamMonitorStand/GateFuseInPlace")->activeSelf());
            EXPECT_FALSE(g.controller()->get<InventorySystem>()->handgatefuse);
        }
        g.pressTheMonitor();
        EXPECT_TRUE(g.hint(c.hint));
        EXPECT_GT(g.count("sound", "buttonClick"), 0u);
        EXPECT_TRUE(g.gateLocked());
        EXPECT_EQ(g.count("ending"), 0u);
    }
}

// The route script as the runner plays it, with a fresh settings file in practice, the intro and the
// ghost off; `without` leaves out the one line that starts with it.
struct GateRouteRoute : scenario::BundledGame {
    explicit GateRouteRoute(const std::string& without = {}) {
        fixture::practiceWithoutIntro(*this);
        engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
        std::istringstream lines(scenario::bundledFile("scripts/gate.txt"));
        std::string text;
        for (std::string line; std::getline(lines, line);)
            if (without.empty() || line.rfind(without, 0) != 0) text += line + "\n";
        started = script(text, "gate.txt") && start("Scene");
    }
    bool started = false;
};

TEST(GateRoute, TheRouteScriptTakesHimOutByTheGate) {
    GateRouteRoute g;
    ASSERT_TRUE(g.started);
    ASSERT_TRUE(g.runToMenu(140.0));
    const auto endings = g.engine.trace().of("ending");
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].name, "gateEscape");
    // Unlocked, then the bridge down, then the gate open, then out.
    const double unlocked = g.first("sound", "gateUnlock"), down = g.first("sound", "bridgeDown"),
                 opened = g.first("sound", "gateOpen");
    EXPECT_GT(unlocked, g.first("sound", "generatorCatch"));
    EXPECT_GT(down, unlocked);
    EXPECT_GT(opened, down);
    EXPECT_GT(endings[0].t, opened);
    EXPECT_EQ(g.summary(), "1 day played, 0 captures, escaped by the gate");
    g.expectNoLogs();
}

// The route with one of its steps left out: the gate stays shut (or locked) and he never gets out.
TEST(GateRoute, TheRouteWithAStepLeftOutNeverGetsOut) {
    struct Case {
        const char* step;
        const char* line;  // the start of the script's line that takes the step
    };
    for (const Case& c : std::vector<Case>{{"the generator started", "59.0  press"},
                                           {"the fuse taken", "62.2  press"},
                                           {"the monitor's button", "65.7  press"},
                                           {"the crank turned", "86.2  press"},
                                           {"the gate opened", "93.6  press"}}) {
        SCOPED_TRACE(c.step);
        GateRouteRoute g(c.line);
        ASSERT_TRUE(g.started);
        g.runTo(120.0);
        EXPECT_EQ(g.count("ending"), 0u);
        EXPECT_LT(g.find("Player")->transform().position().x, 19.0f);
    }
}

}  // namespace
