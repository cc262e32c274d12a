// The remote door lock: a press in the lock's zone unlocks for good, a press from afar shows the
// hint for 3 s from the last press, and once unlocked a press does nothing.
#include <gtest/gtest.h>

#include "ObjectAt.h"
#include "engine/core/Api.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/items/UseRemote.h"
#include "game/items/remoteLocktrigger.h"
#include "game/items/remoteTextScript.h"
#include "support/Fixture.h"

namespace {

// A button press is judged by the flag that the lock's trigger zone keeps about the player, so the
// tests move the player, step the physics, then invoke the button's click. From there they read
// the results off the scene: the door's tag, the lock parts switched on or off, the lamp colour
// and the hint text. The door starts locked and the player starts 30 units away, outside the zone.
constexpr const char* kRemoteLockScene = R"({ "objects": [
    { "name": "SmallDoor", "tag": "smalldoorLocked" },
    { "name": "DoorLock", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3] }, { "type": "remoteLocktrigger" } ],
      "children": [
        { "name": "Lamp", "components": [ { "type": "Renderer" } ] },
        { "name": "LockCollider", "components": [ { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] } ] },
        { "name": "LockSound", "active": false },
        { "name": "LockOpen", "active": false },
        { "name": "LockClosed" } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "RemoteButton", "components": [
            { "type": "Button" },
            { "type": "UseRemote", "btn1": "@Canvas/RemoteButton#Button", "doorLock": "@DoorLock",
              "lamp": "@DoorLock/Lamp#Renderer", "doorLockCollider": "@DoorLock/LockCollider",
              "lockSound": "@DoorLock/LockSound", "door": "@SmallDoor", "doorLockOpen": "@DoorLock/LockOpen",
              "doorLockClosed": "@DoorLock/LockClosed", "needToGetCloserText": "@Canvas/CloserText",
              "remoteTextHolder": "@Canvas/CloserText" } ] },
        { "name": "CloserText", "active": false, "components": [
            { "type": "remoteTextScript", "needToGetCloserText": "@Canvas/CloserText" } ] } ] },
    { "name": "Player", "tag": "Player", "position": [0, 0, 30], "components": [
        { "type": "CapsuleCollider", "radius": 0.3, "height": 1.8 }, { "type": "Rigidbody", "isKinematic": true } ] }
] })";

constexpr float kRemoteLockFrame = 0.25f;  // exact in binary: the 3 s edge falls on a frame

struct RemoteWorld {
    fixture::World w;
    engine::Ref<UseRemote> remote;

    RemoteWorld() {
        w.load(kRemoteLockScene);
        remote = w.find("Canvas/RemoteButton")->get<UseRemote>();
        // One frame before any press, so that the button has its listener by the time a test
        // clicks it.
        frames(1);
    }
    void frames(int n) { w.runFrames(n, kRemoteLockFrame); }
    void press() { w.find("Canvas/RemoteButton")->get<engine::Button>()->onClick.invoke(); }
    // The zone is a 3-unit box around the origin, reaching 1.5 each way, so z = 0 is inside and z
    // = 30 far outside. The step is needed because the zone flag changes only when the physics
    // reports the enter or exit.
    void walk(bool near) {
        w.find("Player")->transform().setPosition({0, 0, near ? 0.0f : 30.0f});
        w.engine.step(0.02f);
    }
    // For objects that may be inactive, such as the hint or the open lock, which find() would not
    // return.
    engine::GameObject& at(const char* path) const { return items_test::objectAt(w, path); }
    bool hint() const { return at("Canvas/CloserText").activeSelf(); }
};

TEST(RemoteLock, APressNearTheLockUnlocksItForGood) {
    RemoteWorld t;
    t.walk(true);
    EXPECT_TRUE(t.w.find("DoorLock")->get<remoteLocktrigger>()->playerNearDoorLock);
    t.press();
    EXPECT_TRUE(t.remote->doorUnlocked);
    EXPECT_EQ(t.w.find("SmallDoor")->tag, "smalldoorClosed");
    EXPECT_TRUE(t.at("DoorLock/LockOpen").activeSelf());
    EXPECT_FALSE(t.at("DoorLock/LockClosed").activeSelf());
    EXPECT_FALSE(t.at("DoorLock/LockCollider").activeSelf());
    EXPECT_TRUE(t.at("DoorLock/LockSound").activeSelf());
    EXPECT_EQ(t.at("DoorLock/Lamp").get<engine::Renderer>()->material.color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(t.hint());

    // A tag that unlocking never writes: if the second press ran the unlock again, it would turn
    // back to smalldoorClosed.
    t.w.find("SmallDoor")->tag = "smalldoorOpen";
    t.press();
    EXPECT_EQ(t.w.find("SmallDoor")->tag, "smalldoorOpen") << "a second press does nothing";
}

TEST(RemoteLock, OnlyTheZoneFlagAtThePressCounts) {
    RemoteWorld t;
    t.walk(true);
    t.walk(false);
    EXPECT_FALSE(t.w.find("DoorLock")->get<remoteLocktrigger>()->playerNearDoorLock);
    t.press();
    EXPECT_FALSE(t.remote->doorUnlocked);
    EXPECT_TRUE(t.hint());
    // The hint is still up here, and must not keep a near press from unlocking.
    t.walk(true);
    t.press();
    EXPECT_TRUE(t.remote->doorUnlocked);
}

TEST(RemoteLock, TwoFarPressesKeepTheHintUpForThreeSecondsAfterTheSecond) {
    RemoteWorld t;
    t.press();
    EXPECT_TRUE(t.hint());
    EXPECT_EQ(t.w.find("SmallDoor")->tag, "smalldoorLocked");
    // At 0.25 s a frame, 8 frames are 2 s. The check after the next 12 comes 5 s after the first
    // press, so the hint survives only if the second press restarted the count.
    t.frames(8);  // 2 s
    t.press();
    t.frames(12);  // 3 s after the second: not yet past it
    EXPECT_TRUE(t.hint());
    t.frames(1);
    EXPECT_FALSE(t.hint());
    // Reached through the Canvas transform, since the text object has just been switched off.
    auto text = t.w.find("Canvas")->transform().find("CloserText")->gameObject().get<remoteTextScript>();
    EXPECT_FALSE(text->textTimerOnOff);
    EXPECT_EQ(text->textTimer, 0.0f);
}

TEST(RemoteLock, OnceUnlockedAFarPressShowsNoHint) {
    RemoteWorld t;
    t.walk(true);
    t.press();
    t.walk(false);
    t.press();
    EXPECT_FALSE(t.hint());
}

TEST(RemoteLock, TheButtonItselfIsWiredAtStart) {
    RemoteWorld t;
    // Exactly one: a listener added twice would run the handler twice for each click.
    EXPECT_EQ(t.w.find("Canvas/RemoteButton")->get<engine::Button>()->onClick.listeners.size(), 1u);
}

}  // namespace
