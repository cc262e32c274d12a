// The attic target gallery and the arrow target: boards running while the player is in the zone,
// hits that drop a board once, the door opening at the third board, the steel door's one unlock.
#include <gtest/gtest.h>

#include <string>

#include "ObjectAt.h"
#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/render/Renderer.h"
#include "game/items/PricktavlorVind.h"
#include "game/items/SkjutplattaDoor.h"
#include "support/Fixture.h"

namespace {

// The running clips loop, so a started board keeps running however many frames pass. The Dead
// clips last 0.5 s and have no loop, so a one-second wait outlasts a fall. ArrowWorld loads this
// same string for its lock clips and the steelUnlock sound.
constexpr const char* kGalleryAssets = R"({
  "clips": { "Skjutplatta1": {"length": 2, "wrap": "loop"}, "Skjutplatta2": {"length": 2, "wrap": "loop"},
             "Skjutplatta3": {"length": 2, "wrap": "loop"}, "Skjutplatta1Dead": {"length": 0.5},
             "Skjutplatta2Dead": {"length": 0.5}, "Skjutplatta3Dead": {"length": 0.5},
             "tavelLockOpen": {"length": 1}, "skjutPlatta": {"length": 1}, "skjutPlattaDel1": {"length": 1} },
  "sounds": { "boardsRun": {"length": 1}, "boardHit": {"length": 0.5}, "steelUnlock": {"length": 0.8} }
})";

// Builds one board with its lamp and hit sound as three sibling objects. The number is spliced in
// between raw strings, so n = 2 gives Pricktavla2 with the clips Skjutplatta2 and
// Skjutplatta2Dead, then Lamp2 and HitSound2. The text ends in a comma, so another object has to
// follow it in the array.
std::string board(int n) {
    const std::string s = std::to_string(n);
    return R"({ "name": "Pricktavla)" + s + R"(", "tag": "pricktavla", "components": [
        { "type": "Animation", "playAutomatically": false,
          "clips": ["Skjutplatta)" +
           s + R"(", "Skjutplatta)" + s + R"(Dead"] } ] },
      { "name": "Lamp)" +
           s + R"(", "components": [ { "type": "Renderer" } ] },
      { "name": "HitSound)" +
           s + R"(", "active": false,
        "components": [ { "type": "AudioSource", "clip": "boardHit" } ] },)";
}

// RunSound comes after the boards and takes up the comma that board() leaves. Object names must
// match the "@" paths given to PricktavlorVind. The player starts at z = 30, clear of the zone's
// 4-unit box, so the zone starts nothing until a test calls enter().
std::string galleryScene() {
    return std::string(R"({ "objects": [
    { "name": "GameController", "components": [ { "type": "PricktavlorVind",
        "Pricktavla1": "@Gallery/Pricktavla1", "Pricktavla2": "@Gallery/Pricktavla2", "Pricktavla3": "@Gallery/Pricktavla3",
        "lamp1": "@Gallery/Lamp1", "lamp2": "@Gallery/Lamp2", "lamp3": "@Gallery/Lamp3",
        "hitSound1": "@Gallery/HitSound1", "hitSound2": "@Gallery/HitSound2", "hitSound3": "@Gallery/HitSound3",
        "door": "@GalleryDoor", "doorLock": "@GalleryDoor/Lock", "doorUnlockSound": "@GalleryDoor/UnlockSound",
        "skjutplattorSound": "@Gallery/RunSound", "spawnAmmoButton": "@AmmoButton" } ] },
    { "name": "Gallery", "children": [ )") +
           board(1) + board(2) + board(3) + R"(
        { "name": "RunSound", "active": false,
          "components": [ { "type": "AudioSource", "clip": "boardsRun", "loop": true, "playOnAwake": true } ] },
        { "name": "Zone", "static": true, "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
            { "type": "SkjutplattorAnimTrigger", "gameController": "@GameController" } ] } ] },
    { "name": "GalleryDoor", "tag": "innerdoorlocked", "children": [
        { "name": "Lock", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["tavelLockOpen"] } ] },
        { "name": "UnlockSound", "active": false } ] },
    { "name": "AmmoButton", "tag": "ammobutton" },
    { "name": "Player", "tag": "Player", "position": [0, 0, 30], "components": [
        { "type": "CapsuleCollider", "radius": 0.3, "height": 1.8 }, { "type": "Rigidbody", "isKinematic": true } ] }
] })";
}

struct GalleryWorld {
    fixture::World w;
    engine::Ref<PricktavlorVind> g;

    // Assets go in before the scene that names them, and the controller can be looked up only once
    // the scene is loaded.
    GalleryWorld() {
        w.put("assets.json", kGalleryAssets);
        w.load(galleryScene());
        g = w.find("GameController")->get<PricktavlorVind>();
        w.runFrames(1);
    }
    engine::GameObject& at(const std::string& path) const { return items_test::objectAt(w, path); }
    engine::Animation& anim(int n) const {
        return *at("Gallery/Pricktavla" + std::to_string(n)).get<engine::Animation>();
    }
    // Asks for the looping clip by name, so a board playing its Dead clip counts as not running. A
    // board at rest gives false both here and in falling().
    bool running(int n) const { return anim(n).isPlaying("Skjutplatta" + std::to_string(n)); }
    bool falling(int n) const { return anim(n).isPlaying("Skjutplatta" + std::to_string(n) + "Dead"); }
    bool runSound() const { return at("Gallery/RunSound").activeSelf(); }
    // Setting the position is not enough by itself: the zone reacts while frames run, so a few are
    // run before the caller reads the boards.
    void enter() {
        w.find("Player")->transform().setPosition({0, 0, 0});
        w.runFrames(3);
    }
    void leave() {
        w.find("Player")->transform().setPosition({0, 0, 30});
        w.runFrames(3);
    }
    // Calls tavla1, tavla2 or tavla3 by name on the controller, so a hit needs no projectile and
    // works wherever the player stands. No frame is run here.
    void hit(int n) { w.engine.invokeOperation(*g, "tavla" + std::to_string(n)); }
};

TEST(Gallery, BoardsRunWhileThePlayerStaysAndAllStopWhenHeLeaves) {
    GalleryWorld t;
    EXPECT_FALSE(t.running(1));
    t.enter();
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(t.running(n)) << n;
    EXPECT_TRUE(t.runSound());
    t.leave();
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(t.running(n)) << "every board stops, not only the first: " << n;
    EXPECT_FALSE(t.runSound());
}

TEST(Gallery, EveryStepInTheZoneStartsTheBoardsAgain) {
    GalleryWorld t;
    t.enter();
    // Stops the boards with the player still inside. No new entry follows, so they can be running
    // three frames later only if staying in the zone starts them.
    t.g->plattorAnimStop();
    EXPECT_FALSE(t.running(1));
    t.w.runFrames(3);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(t.running(n)) << "still in the zone: " << n;
    EXPECT_TRUE(t.runSound());
}

TEST(Gallery, ReEntryRestartsOnlyTheBoardsStillStanding) {
    GalleryWorld t;
    t.enter();
    t.hit(2);
    t.w.runFrames(2);
    EXPECT_FALSE(t.running(2));
    EXPECT_TRUE(t.falling(2));
    t.leave();
    // One second covers the 0.5 s fall, so at re-entry board 2 is playing nothing. The check below
    // then shows that the hit is remembered, not that a fall is still in progress.
    t.w.runSeconds(1);
    t.enter();
    EXPECT_TRUE(t.running(1));
    EXPECT_FALSE(t.running(2)) << "a board down stays down";
    EXPECT_TRUE(t.running(3));
    EXPECT_TRUE(t.runSound());
}

TEST(Gallery, AHitLightsTheLampSoundsAndUntagsTheBoard) {
    GalleryWorld t;
    t.enter();
    t.hit(1);
    EXPECT_TRUE(t.g->skjutplatta1Dead);
    EXPECT_FALSE(t.g->skjutplatta2Dead);
    EXPECT_EQ(t.g->skjutCounter, 1.0f);
    EXPECT_EQ(t.at("Gallery/Lamp1").get<engine::Renderer>()->material.color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(t.at("Gallery/Lamp2").get<engine::Renderer>()->material.color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(t.at("Gallery/HitSound1").activeSelf());
    EXPECT_FALSE(t.at("Gallery/HitSound2").activeSelf());
    EXPECT_EQ(t.at("Gallery/Pricktavla1").tag, "Untagged");
    EXPECT_EQ(t.at("Gallery/Pricktavla2").tag, "pricktavla");
    EXPECT_EQ(t.at("GalleryDoor").tag, "innerdoorlocked");
}

TEST(Gallery, TheThirdBoardOpensTheDoorWithThePlayerAway) {
    GalleryWorld t;
    t.enter();
    // The boards go down in the order 3, 1, 2, so the door cannot be tied to board 3 being the
    // last one hit.
    t.hit(3);
    t.hit(1);
    t.leave();
    EXPECT_EQ(t.at("GalleryDoor").tag, "innerdoorlocked");
    t.hit(2);
    // No frame has run since the last hit, so the tag, the lock clip, the sound and the ammo
    // button all have to change within that call.
    EXPECT_EQ(t.at("GalleryDoor").tag, "innerdoorClosed");
    EXPECT_TRUE(t.at("GalleryDoor/Lock").get<engine::Animation>()->isPlaying("tavelLockOpen"));
    EXPECT_TRUE(t.at("GalleryDoor/UnlockSound").activeSelf());
    EXPECT_EQ(t.at("AmmoButton").tag, "Untagged");
    EXPECT_EQ(t.g->skjutCounter, 3.0f);
    // All down: back in the zone nothing runs again.
    t.enter();
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(t.running(n)) << n;
    EXPECT_FALSE(t.runSound());
}

TEST(Gallery, ARepeatHitOnABoardAlreadyDownChangesNothing) {
    GalleryWorld t;
    t.enter();
    t.hit(1);
    // Waits out the 0.5 s Dead clip, so a fall seen after this point can only be a new one.
    t.w.runSeconds(1);
    EXPECT_FALSE(t.falling(1)) << "its fall is over";
    // The first hit switched this on. Switched off by hand, it would come on again if a repeat hit
    // got as far as the sound.
    t.at("Gallery/HitSound1").setActive(false);
    t.hit(1);
    t.hit(1);
    t.hit(2);
    // Four hits have been made on two boards: 1, 1, 1 and 2. If repeats counted, the counter would
    // read 4 and the door would have had its third hit.
    EXPECT_EQ(t.g->skjutCounter, 2.0f);
    EXPECT_FALSE(t.falling(1)) << "the fall is not replayed";
    EXPECT_FALSE(t.at("Gallery/HitSound1").activeSelf());
    EXPECT_EQ(t.at("GalleryDoor").tag, "innerdoorlocked") << "a board still stands";
    EXPECT_TRUE(t.running(3));
    t.hit(3);
    EXPECT_EQ(t.at("GalleryDoor").tag, "innerdoorClosed");
}

TEST(Gallery, AMissingLampIsLoggedAndTheHitStillCounts) {
    GalleryWorld t;
    // The player never enters here, so board 2 is at rest when hit. The hit has to log the missing
    // lamp and carry on to the fall, the sound and the count.
    t.g->lamp2 = nullptr;
    t.hit(2);
    EXPECT_TRUE(t.w.logged("lamp"));
    EXPECT_TRUE(t.falling(2));
    EXPECT_TRUE(t.at("Gallery/HitSound2").activeSelf());
    EXPECT_EQ(t.g->skjutCounter, 1.0f);
}

// The steel door's target.
constexpr const char* kArrowScene = R"({ "objects": [
    { "name": "SteelDoor", "tag": "innerdoorlocked" },
    { "name": "LockDel1", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["skjutPlatta"] } ] },
    { "name": "LockDel2", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["skjutPlattaDel1"] } ] },
    { "name": "Target", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1] },
        { "type": "AudioSource", "playOnAwake": false },
        { "type": "SkjutplattaDoor", "steelDoor": "@SteelDoor", "lockDel1": "@LockDel1", "lockDel2": "@LockDel2",
          "unlockLjud": "steelUnlock" } ] },
    { "name": "Arrow1", "tag": "arrow", "position": [0, 0, 20], "components": [
        { "type": "SphereCollider", "radius": 0.1 }, { "type": "Rigidbody", "isKinematic": true } ] },
    { "name": "Arrow2", "tag": "arrow", "position": [0, 0, 25], "components": [
        { "type": "SphereCollider", "radius": 0.1 }, { "type": "Rigidbody", "isKinematic": true } ] },
    { "name": "Stick", "tag": "stick", "position": [0, 0, 30], "components": [
        { "type": "SphereCollider", "radius": 0.1 }, { "type": "Rigidbody", "isKinematic": true } ] }
] })";

struct ArrowWorld {
    fixture::World w;
    ArrowWorld() {
        w.put("assets.json", kGalleryAssets);
        w.load(kArrowScene);
        w.runFrames(1);
    }
    // Puts the object at the centre of the target's 1-unit box and leaves it there, so flying the
    // same object twice would not be a second arrival. That is why the scene has two arrows.
    void fly(const std::string& name) {
        w.find(name)->transform().setPosition({0, 0, 0});
        w.runFrames(2);
    }
    size_t unlockSounds() const { return w.engine.trace().of("sound", "steelUnlock").size(); }
    bool lockPlaying(const char* obj, const char* clip) const {
        return w.find(obj)->get<engine::Animation>()->isPlaying(clip);
    }
};

TEST(ArrowTarget, AnArrowUnlocksTheSteelDoorOnceAndTheTargetGoesASecondLater) {
    ArrowWorld t;
    t.fly("Stick");
    EXPECT_EQ(t.w.find("SteelDoor")->tag, "innerdoorlocked") << "only an arrow counts";
    t.fly("Arrow1");
    EXPECT_EQ(t.w.find("SteelDoor")->tag, "innerdoorClosed");
    EXPECT_TRUE(t.lockPlaying("LockDel1", "skjutPlatta"));
    EXPECT_TRUE(t.lockPlaying("LockDel2", "skjutPlattaDel1"));
    EXPECT_EQ(t.unlockSounds(), 1u);
    EXPECT_TRUE(t.w.find("Target")->get<SkjutplattaDoor>()->doorUnlockedArrow);

    // A value the unlock does not write. A second unlock would put innerdoorClosed back, and the
    // check after Arrow2 would catch it.
    t.w.find("SteelDoor")->tag = "innerdooropen";
    t.fly("Arrow2");
    EXPECT_EQ(t.unlockSounds(), 1u) << "a second arrow is ignored";
    EXPECT_EQ(t.w.find("SteelDoor")->tag, "innerdooropen");
    // Arrow2's two frames already came after the unlock, so 0.8 s more is still short of the
    // one-second delay and the further 0.2 s goes past it.
    t.w.runSeconds(0.8);
    EXPECT_TRUE(t.w.find("Target"));
    t.w.runSeconds(0.2);
    EXPECT_FALSE(t.w.find("Target"));
}

TEST(ArrowTarget, TheRequestFlagUnlocksOnTheNextFrameAndIsCleared) {
    ArrowWorld t;
    auto target = t.w.find("Target")->get<SkjutplattaDoor>();
    // Raised from outside with no arrow near. One frame has to act on it and lower it, while
    // doorUnlockedArrow, which an arrow's hit sets, stays false.
    target->doorUnlocked = true;
    t.w.runFrames(1);
    EXPECT_FALSE(target->doorUnlocked);
    EXPECT_FALSE(target->doorUnlockedArrow);
    EXPECT_EQ(t.w.find("SteelDoor")->tag, "innerdoorClosed");
    EXPECT_EQ(t.unlockSounds(), 1u);
    t.w.runSeconds(1.1);
    EXPECT_FALSE(t.w.find("Target"));
}

}  // namespace
