// The train escape played by hand in the bundled game: the bundled script walks the player to the
// station, where he takes the train key, pulls the power box's levers, fits the key and the
// accelerator lever into the driver's panel and works the lever; and what the panel says when
// power, key or closed doors are missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/input/InputScript.h"
#include "engine/render/Renderer.h"
#include "game/days/CheckExitDoors.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/items/InventorySystem.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// The script without its lines at the given times (the time as written at the line's start).
std::string without(std::string script, std::initializer_list<const char*> times) {
    for (const char* t : times) {
        const std::string head = std::string("\n") + t + " ";
        const auto at = script.find(head);
        EXPECT_NE(at, std::string::npos) << t;
        if (at == std::string::npos) continue;
        script.erase(at + 1, script.find('\n', at + 1) - at);
    }
    return script;
}

// Practice mode with the intro off, as the script expects: no hunters, the controls at 16 s.
struct BundledStation : fixture::World {
    BundledStation() {
        fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
        if (loaded) exits = find("GameController")->get<CheckExitDoors>();
    }
    bool play(const std::string& script) {
        const auto err = engine::startInputScript(engine, script, "train.txt");
        if (err) ADD_FAILURE() << *err;
        return !err;
    }
    double now() { return engine.time().unscaledTime(); }
    void runTo(double t) {
        while (now() + 1e-9 < t) runFrames(1);
    }
    engine::Color lamp() const {
        return find("SubwayStation/Train/TrainControlLamp")->get<engine::Renderer>()->material.color();
    }
    bool loaded = false;
    engine::Ref<CheckExitDoors> exits;
};

}  // namespace

TEST(BundledTrain, TheScriptedPlayerPowersTheStationFitsKeyAndLeverAndRidesOut) {
    BundledStation w;
    ASSERT_TRUE(w.loaded);
    ASSERT_TRUE(w.play(fixture::bundledScript("train.txt")));
    auto hand = w.find("GameController")->get<InventorySystem>();
    auto doors = w.find("DoorHolder")->get<OpenDoorsSystem>();

    w.runTo(25.0);
    EXPECT_TRUE(hand->handtrainkey) << "the key from its hook";
    EXPECT_FALSE(w.find("TrainKey"));
    w.runTo(26.5);
    EXPECT_EQ(doors->electricSwitchCount, 2.0f);
    EXPECT_FALSE(w.exits->trainHasPower) << "two levers are not enough";
    w.runTo(27.0);
    EXPECT_EQ(doors->electricSwitchCount, 3.0f);
    EXPECT_TRUE(w.exits->trainHasPower);
    EXPECT_FALSE(w.find("ElectricalLeverOff")) << "every lever is renamed once pulled";
    w.runTo(28.0);
    EXPECT_TRUE(w.find("ElectricSparkle"));
    EXPECT_EQ(w.lamp(), (engine::Color{1, 0, 0, 1})) << "no key yet";

    w.runTo(29.0);  // the key in its lock
    EXPECT_TRUE(w.exits->trainKeyIsOK);
    EXPECT_FALSE(hand->handtrainkey);
    EXPECT_FALSE(w.find("TrainKeyPlace"));
    EXPECT_TRUE(w.find("SubwayStation/Train/TrainKeyInPlace"));
    w.runTo(29.7);
    EXPECT_EQ(w.lamp(), (engine::Color{0, 1, 0, 1})) << "green 0.8 s after the key";

    w.runTo(30.8);  // the accelerator taken and fitted
    EXPECT_FALSE(hand->handaccelerator);
    EXPECT_FALSE(w.find("AcceleratorPlace"));
    EXPECT_TRUE(w.find("Accelerator_InPlace"));
    EXPECT_FALSE(w.exits->trainEscapeIsOn);

    w.runTo(31.2);
    EXPECT_TRUE(w.exits->trainEscapeIsOn);
    EXPECT_TRUE(w.exits->playerWon);
    EXPECT_TRUE(w.find("Accelerator_Forward"));
    EXPECT_FALSE(w.find("Player"));
    const double start = fixture::first(w, "ending", "trainEscape");
    ASSERT_GT(start, 30.9);
    EXPECT_TRUE(w.find("SubwayGate")->get<engine::Animation>()->isPlaying("SubwayGatesOpen"));
    w.runTo(start + 33.0);
    EXPECT_NEAR(fixture::first(w, "scene", "Menu") - start, 32.5, 0.05);
    fixture::expectNoLogs(w);
}

struct Refusal {
    const char* what;
    std::initializer_list<const char*> skipped;  // lines of the script left out
    bool openPair;                               // a train door pair stands open at the press
    const char* hint;
};

TEST(BundledTrain, TheLeverRefusesWithoutPowerWithoutTheKeyAndWithADoorPairOpen) {
    const Refusal cases[] = {
        {"no power", {"25.5", "26.2", "26.9"}, false, "ItemCanvas/Hints/TrainNoPowerText"},
        // Without the key in its lock the accelerator's pick-up swaps the key out of the hand.
        {"no key", {"28.8"}, false, "ItemCanvas/Hints/NeedTrainKeyText"},
        {"doors open", {}, true, "ItemCanvas/Hints/NeedCloseDoorsText"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BundledStation w;
        ASSERT_TRUE(w.loaded);
        ASSERT_TRUE(w.play(without(fixture::bundledScript("train.txt"), c.skipped)));
        w.runTo(30.8);
        if (c.openPair) w.find("TrainDoors2")->get<engine::Animation>()->play("TrainPairOpen2");
        w.runTo(31.2);
        EXPECT_GT(fixture::first(w, "show", c.hint), 30.9);
        EXPECT_FALSE(w.exits->trainEscapeIsOn);
        EXPECT_TRUE(w.find("Accelerator_InPlace")) << "the lever stays ready for the next try";
        EXPECT_TRUE(w.find("Player"));
    }
}
