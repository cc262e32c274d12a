// The two-door wardrobe: walking in shuts both leaves and slows the player; either leaf's opening
// opens the other and frees him, but only once he was shut in, and never a held player.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "game/house/IfHgarderobDoorOpens.h"
#include "game/house/IfgarderobDoorOpens.h"
#include "game/hunters/AIfollow.h"
#include "game/player/FPSControllerNEW.h"
#include "support/Fixture.h"

namespace {

// Each door clip lasts 0.5 s, longer than the few 0.02 s frames run before a check, so isPlaying
// still finds it playing.
constexpr const char* kWardrobeLockInAssets =
    R"({ "sounds": { "open": { "length": 1 }, "close": { "length": 1 } },
  "clips": { "VgarderobDoorClose": { "length": 0.5 }, "VgarderobDoorOpen": { "length": 0.5 },
             "HgarderobDoorClose": { "length": 0.5 }, "HgarderobDoorOpen": { "length": 0.5 } } })";

// The player starts at z = 15, well outside the Inside trigger, whose box reaches from z = -1 to
// 1. Each leaf's watcher refers to the other leaf. The player's FPSControllerNEW is disabled, so
// its own per-frame work does not mix into the speeds that the tests set and read.
constexpr const char* kWardrobeLockInScene = R"({ "objects": [
  { "name": "Floor", "static": true, "position": [0, -0.5, 0],
    "components": [ { "type": "BoxCollider", "size": [50, 1, 50] } ] },
  { "name": "Player", "tag": "Player", "position": [0, 1.2, 15], "components": [
      { "type": "CharacterController", "height": 2, "radius": 0.4 },
      { "type": "FPSControllerNEW", "enabled": false } ] },
  { "name": "Chaser", "components": [ { "type": "AIfollow" } ] },
  { "name": "DoorButton" },
  { "name": "V", "components": [
      { "type": "Animation", "playAutomatically": false, "clips": ["VgarderobDoorClose", "VgarderobDoorOpen"] },
      { "type": "IfgarderobDoorOpens", "gardeDoorH": "@H", "doorButton": "@DoorButton", "nos": "@Chaser",
        "doorV": "@V", "doorH": "@H", "player": "@Player", "gardeDoorsOpen": "open" } ] },
  { "name": "H", "components": [
      { "type": "Animation", "playAutomatically": false, "clips": ["HgarderobDoorClose", "HgarderobDoorOpen"] },
      { "type": "IfHgarderobDoorOpens", "gardeDoorV": "@V", "doorButton": "@DoorButton", "nos": "@Chaser",
        "doorV": "@V", "doorH": "@H", "player": "@Player" } ] },
  { "name": "Inside", "position": [0, 1, 0], "components": [
      { "type": "triggerCloseGarderobdoor", "doorV": "@V", "doorH": "@H", "doorButton": "@DoorButton",
        "nos": "@Chaser", "player": "@Player", "gardeDoorsClose": "close" },
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] } ] }
] })";

struct Wardrobe : fixture::World {
    Wardrobe() {
        put("assets.json", kWardrobeLockInAssets);
        load(kWardrobeLockInScene);
        player = find("Player");
        // Kept as a reference before it is deactivated, because a later lookup by name would miss
        // an inactive object; the entry check then reads activeSelf from it.
        button = find("DoorButton");
        button->setActive(false);
        controller().forwardSpeed = 6;
        controller().backwardSpeed = 4;
        controller().sidestepSpeed = 6;
        runFrames(2, 0.02f);
    }
    engine::Ref<engine::GameObject> player, button;
    FPSControllerNEW& controller() { return *player->get<FPSControllerNEW>(); }
    AIfollow& chaser() { return *find("Chaser")->get<AIfollow>(); }
    void enter() {
        // This is the centre of the trigger box, so the player is put inside rather than walked
        // in; the frames after it let the trigger fire and the wardrobe respond.
        player->transform().setPosition({0, 1, 0});
        runFrames(2, 0.02f);
    }
    void open(const char* leaf, const char* clip) {
        // Only the named leaf's clip is started here; its watcher has to notice it playing and do
        // the rest within three frames, 0.06 s.
        find(leaf)->get<engine::Animation>()->play(clip);
        runFrames(3, 0.02f);
    }
};

TEST(WardrobeLockIn, EntryShutsAndEitherLeafFrees) {
    for (const auto& [leaf, clip] :
         {std::pair{"V", "VgarderobDoorOpen"}, std::pair{"H", "HgarderobDoorOpen"}}) {
        SCOPED_TRACE(leaf);
        // Each leaf gets a fresh world, so one opening cannot help the other's pass.
        Wardrobe w;
        w.enter();
        EXPECT_TRUE(w.button->activeSelf());
        EXPECT_TRUE(w.find("V")->get<engine::Animation>()->isPlaying("VgarderobDoorClose"));
        EXPECT_TRUE(w.find("H")->get<engine::Animation>()->isPlaying("HgarderobDoorClose"));
        EXPECT_FLOAT_EQ(w.controller().forwardSpeed, 1.0f);
        EXPECT_FLOAT_EQ(w.controller().sidestepSpeed, 1.0f);
        EXPECT_FLOAT_EQ(w.controller().backwardSpeed, 4.0f);
        EXPECT_TRUE(w.chaser().playerHiding);
        EXPECT_EQ(w.find("V")->tag, "garderobDoorV");
        EXPECT_EQ(w.find("H")->tag, "garderobDoorH");

        w.open(leaf, clip);
        EXPECT_TRUE(w.find("V")->get<engine::Animation>()->isPlaying("VgarderobDoorOpen"));
        EXPECT_TRUE(w.find("H")->get<engine::Animation>()->isPlaying("HgarderobDoorOpen"));
        EXPECT_EQ(w.find("V")->tag, "Untagged");
        EXPECT_EQ(w.find("H")->tag, "Untagged");
        EXPECT_FALSE(w.chaser().playerHiding);
        // Forward comes out at 8 though it went in at 6: the release does not put back the earlier
        // value.
        EXPECT_FLOAT_EQ(w.controller().forwardSpeed, 8.0f);
        EXPECT_FLOAT_EQ(w.controller().sidestepSpeed, 6.0f);
        EXPECT_FALSE(w.button->activeSelf());
    }
}

TEST(WardrobeLockIn, AnOpeningBeforeAnyEntryFreesNobody) {
    Wardrobe w;
    w.controller().forwardSpeed = w.controller().backwardSpeed = w.controller().sidestepSpeed = 0;
    // An entry would set this tag; giving it by hand shows that the tag alone does not arm the
    // watcher, whose release would turn it to Untagged.
    w.find("V")->tag = "garderobDoorV";
    w.open("V", "VgarderobDoorOpen");
    EXPECT_FLOAT_EQ(w.controller().forwardSpeed, 0.0f);
    EXPECT_EQ(w.find("V")->tag, "garderobDoorV") << "the watcher was not armed";
}

TEST(WardrobeLockIn, AHeldPlayerKeepsHisSpeeds) {
    // Two ways of being held: caught with ordinary speeds, or not caught but with all three speeds
    // at 0.
    struct Case {
        bool caught;
        float speed;
    };
    for (const Case c : {Case{true, 6.0f}, Case{false, 0.0f}}) {
        Wardrobe w;
        w.controller().playerCaught = c.caught;
        // A free player would drop to 1 on entry and come out at 8 on release, so neither 6 nor 0
        // can be mistaken for a change.
        w.controller().forwardSpeed = w.controller().sidestepSpeed = c.speed;
        if (!c.caught) w.controller().backwardSpeed = 0;
        w.enter();
        EXPECT_FLOAT_EQ(w.controller().forwardSpeed, c.speed) << "entry";
        // Being held spares only the speeds: the chaser is still told that he hides, and after the
        // opening that he no longer does.
        EXPECT_TRUE(w.chaser().playerHiding);
        w.open("H", "HgarderobDoorOpen");
        EXPECT_FLOAT_EQ(w.controller().forwardSpeed, c.speed) << "release";
        EXPECT_FALSE(w.chaser().playerHiding);
    }
}

}  // namespace
