// The iron maiden: its watcher's lock-out, one sound for doors moved together, the half-second
// show of a closing door, and the lever's 3 s reset.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/house/openCloseIronlady.h"
#include "game/house/tortyrtub.h"
#include "support/Fixture.h"

namespace {

// The V door's clips sit on a second layer, so both doors play at once on one clip player.
constexpr const char* kIronMaidenAssets = R"({
  "clips": { "HDopen": { "length": 5 }, "HDclose": { "length": 1 },
             "VDopen": { "length": 5, "layer": 1 }, "VDclose": { "length": 1, "layer": 1 },
             "Spak": { "length": 0.5 } },
  "sounds": { "maidenDoor": { "length": 1 } } })";

// One cabinet carries the clip player, the sound source and the watcher, and the lever's Hdoor and
// Vdoor both point at it. The Refs are collected while the objects are still on, because the tests
// go on asking about doors and a collider that have been switched off.
struct Maiden {
    fixture::World w;
    engine::Ref<engine::GameObject> cabinet, doorH, doorV, lever, leverCollider;
    Maiden() {
        w.put("assets.json", kIronMaidenAssets);
        w.load(R"({ "objects": [
            { "name": "IronMaiden", "components": [
                { "type": "Animation", "playAutomatically": false, "clips": ["HDopen", "HDclose", "VDopen", "VDclose"] },
                { "type": "AudioSource", "playOnAwake": false },
                { "type": "openCloseIronlady", "doorH": "@DoorH", "doorV": "@DoorV", "doorOpenClose": "maidenDoor" } ] },
            { "name": "DoorH" }, { "name": "DoorV" },
            { "name": "Lever", "components": [
                { "type": "Animation", "playAutomatically": false, "clips": ["Spak"] },
                { "type": "tortyrtub", "Hdoor": "@IronMaiden", "Vdoor": "@IronMaiden", "tortyrSpak": "@Lever",
                  "tortyrSpakCollider": "@Lever/SpakCollider" } ],
              "children": [ { "name": "SpakCollider" } ] } ] })");
        cabinet = w.find("IronMaiden");
        doorH = w.find("DoorH");
        doorV = w.find("DoorV");
        lever = w.find("Lever");
        leverCollider = w.find("SpakCollider");
        // Lets the watcher start before a test plays a clip.
        w.runFrames(1);
    }
    // These two dereference without a check, so they are valid only while the cabinet exists with
    // both components on it.
    engine::Animation& anim() { return *cabinet->get<engine::Animation>(); }
    openCloseIronlady& watcher() { return *cabinet->get<openCloseIronlady>(); }
    // Counts the starts recorded in the trace, not what is playing now, so a second start is seen
    // even if it replaces the first.
    size_t sounds() const { return w.engine.trace().of("sound", "maidenDoor").size(); }
};

TEST(IronMaiden, TheLeverClosesBothDoorsWithOneSoundAndResetsAfterThreeSeconds) {
    Maiden m;
    // The doors begin hidden, as they are once open. Otherwise the later checks could not tell a
    // door that was shown for closing from one that had simply been left on.
    m.doorH->setActive(false);
    m.doorV->setActive(false);
    m.lever->get<tortyrtub>()->shootSpak();
    // The clips and the collider are checked before any frame runs, so they are the direct work of
    // shootSpak. The doors, the sound and DoorMoving come from the watcher, which notices the
    // playing clips on the next frame.
    EXPECT_TRUE(m.anim().isPlaying("HDclose"));
    EXPECT_TRUE(m.anim().isPlaying("VDclose"));
    EXPECT_TRUE(m.lever->get<engine::Animation>()->isPlaying("Spak"));
    EXPECT_FALSE(m.leverCollider->activeSelf());
    m.w.runFrames(1);
    EXPECT_EQ(m.sounds(), 1u);
    EXPECT_TRUE(m.doorH->activeSelf());
    EXPECT_TRUE(m.doorV->activeSelf());
    EXPECT_TRUE(m.watcher().DoorMoving);
    // From here the steps add up to 0.4 s, with the doors still shown, and 0.55 s, with them
    // hidden, on either side of the half second.
    m.w.runSeconds(0.4);
    EXPECT_TRUE(m.doorH->activeSelf());
    EXPECT_TRUE(m.doorV->activeSelf());
    m.w.runSeconds(0.15);
    EXPECT_FALSE(m.doorH->activeSelf());
    EXPECT_FALSE(m.doorV->activeSelf());
    // 0.4 + 0.15 + 2.35 = 2.9 s, just inside the lock-out, and the next 0.15 s passes the 3 s
    // mark. Both the watcher's flags and the lever's collider must change in that gap.
    m.w.runSeconds(2.35);
    EXPECT_TRUE(m.watcher().DoorMoving);
    EXPECT_FALSE(m.leverCollider->activeSelf());
    m.w.runSeconds(0.15);
    EXPECT_FALSE(m.watcher().DoorMoving);
    EXPECT_FALSE(m.watcher().soundPlay);
    EXPECT_TRUE(m.leverCollider->activeSelf());
    EXPECT_EQ(m.sounds(), 1u);
}

// HDopen lasts 5 s and the lock-out 3 s, so the clip is still playing when the watcher looks
// again.
TEST(IronMaiden, AClipStillPlayingWhenTheLockOutEndsIsHandledAgain) {
    Maiden m;
    m.anim().play("HDopen");
    m.w.runFrames(1);
    EXPECT_FALSE(m.doorH->activeSelf());
    EXPECT_EQ(m.sounds(), 1u);
    m.w.runSeconds(1);
    // Switching the door back on by hand is the probe: it stays on for as long as the watcher
    // ignores the clip, up to 2.8 s, and is hidden again by 3.1 s along with a second sound.
    m.doorH->setActive(true);
    m.w.runSeconds(1.8);
    EXPECT_TRUE(m.doorH->activeSelf()) << "ignored within the lock-out";
    EXPECT_EQ(m.sounds(), 1u);
    m.w.runSeconds(0.3);
    EXPECT_TRUE(m.anim().isPlaying("HDopen"));
    EXPECT_FALSE(m.doorH->activeSelf());
    EXPECT_EQ(m.sounds(), 2u);
}

// No clip of the H door is played here, yet it goes too. The delayed hide covers both doors
// whichever of them moved, so a door left standing is hidden about half a second after the other
// one opens.
TEST(IronMaiden, OpeningHidesItsDoorAtOnceAndTheOtherDoorIsHiddenHalfASecondOn) {
    Maiden m;
    m.anim().play("VDopen");
    m.w.runFrames(1);
    EXPECT_FALSE(m.doorV->activeSelf());
    EXPECT_TRUE(m.doorH->activeSelf());
    m.w.runSeconds(0.55);
    EXPECT_FALSE(m.doorH->activeSelf());
}

TEST(IronMaiden, ALeverWithoutItsDoorsIsLoggedAndStillResets) {
    fixture::World w;
    w.put("assets.json", kIronMaidenAssets);
    w.load(R"({ "objects": [ { "name": "Lever", "components": [ { "type": "tortyrtub",
        "tortyrSpakCollider": "@Lever/SpakCollider" } ], "children": [ { "name": "SpakCollider" } ] } ] })");
    // Fetched before the lever is used, because the collider is switched off by the call and is
    // needed again afterwards.
    auto collider = w.find("SpakCollider");
    w.find("Lever")->get<tortyrtub>()->shootSpak();
    EXPECT_FALSE(collider->activeSelf());
    // The log has to name the unset field. The lever has no Animation and no tortyrSpak either,
    // and the reset must still come after 3 s.
    EXPECT_TRUE(w.logged("Hdoor"));
    w.runSeconds(3.1);
    EXPECT_TRUE(collider->activeSelf());
}

}  // namespace
