// The cell door: locking at each close, the old woman's one opening, the pins' tags and hints, and
// the door coming loose; and the prison trigger that calls off her noise chase once.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/camLampBlink.h"
#include "game/house/hexinaClosePrisondoor.h"
#include "game/house/prisonDoorOpenClose.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Fixture.h"

namespace {

// The clip lengths set the tests' timing: opening and closing each take one second, so waits of
// 1.1 or 1.2 s end just after the movement is over.
constexpr const char* kPrisonDoorAssets = R"({
  "clips": { "prisondoorOpen": { "length": 1 }, "prisondoorClose": { "length": 1 }, "prisondoorLocked": { "length": 0.5 } },
  "textures": { "lampRed": {}, "lampGrey": {} },
  "sounds": { "cellOpen": { "length": 0.5 }, "cellClose": { "length": 0.5 }, "pip": { "length": 0.1 } } })";

// The woman's AI is disabled so that its own updates do not change the flags the tests set. Her
// collider and kinematic body still let her enter triggers. She and the player start well away
// from both triggers, the one around the door at the origin and the prison one at z = -20, so
// nothing happens until a test moves them.
constexpr const char* kPrisonDoorScene = R"({ "objects": [
    { "name": "PrisonDoor", "position": [0, 1, 0], "components": [
        { "type": "Animation", "playAutomatically": false, "clips": ["prisondoorOpen", "prisondoorClose", "prisondoorLocked"] },
        { "type": "AudioSource", "playOnAwake": false },
        { "type": "Rigidbody", "isKinematic": true },
        { "type": "MeshCollider", "vertices": [[-0.5, -1, 0], [0.5, -1, 0], [0.5, 1, 0], [-0.5, 1, 0]],
          "triangles": [0, 1, 2, 0, 2, 3] },
        { "type": "prisonDoorOpenClose", "doorOpen": "cellOpen", "doorClose": "cellClose",
          "sprint1": "@Sprint1", "sprint2": "@Sprint2", "sparcle1": "@Sparkle1", "sparcle2": "@Sparkle2",
          "galler": "@Galler", "gallerColliders": "@GallerColliders", "doorTrigger": "@PrisonDoor/DoorTrigger",
          "camSeeTrigger": "@CamSeeTrigger", "camSound": "@Kameralampa", "hexina": "@HexinaParent/Hexina" } ],
      "children": [ { "name": "DoorTrigger", "components": [
          { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] } ] } ] },
    { "name": "Sprint1" }, { "name": "Sprint2" },
    { "name": "Sparkle1", "active": false }, { "name": "Sparkle2", "active": false },
    { "name": "Galler", "position": [0, 1, 5], "components": [ { "type": "BoxCollider", "enabled": false } ] },
    { "name": "GallerColliders" }, { "name": "CamSeeTrigger" },
    { "name": "Kameralampa", "components": [ { "type": "Renderer" }, { "type": "AudioSource", "playOnAwake": false },
        { "type": "camLampBlink", "red": "lampRed", "grey": "lampGrey", "pipljud": "pip" } ] },
    { "name": "PrisonTrigger", "position": [0, 1, -20], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "hexinaClosePrisondoor", "hexina": "@HexinaParent/Hexina", "hexinaEyes": "@HexinaParent/Hexina/Eyes",
          "camSound": "@Kameralampa", "doorClosed": true } ] },
    { "name": "Player", "tag": "Player", "position": [30, 1, 0], "components": [
        { "type": "CharacterController", "height": 2, "radius": 0.4 } ] },
    { "name": "HexinaParent", "children": [ { "name": "Hexina", "tag": "hexina", "position": [20, 1, 0], "components": [
        { "type": "EnemyAIHexina", "enabled": false }, { "type": "BoxCollider", "size": [0.5, 2, 0.5] },
        { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ],
        "children": [ { "name": "Eyes" } ] } ] } ] })";

// Also an inactive object, which lookups by name do not see.
engine::Ref<engine::GameObject> prisonDoorNamed(const fixture::World& w, const std::string& name) {
    // Gives back the first match that is not destroyed, or an empty reference when there is none.
    for (const auto& o : w.engine.objects())
        if (o->name == name && !o->destroyed()) return engine::Ref<engine::GameObject>(o.get());
    return {};
}

// The references are taken while the objects are active and stay usable after the door's script
// switches them off. Once an object is destroyed its reference turns false, which the falling door
// test relies on.
struct Prison {
    fixture::World w;
    engine::Ref<engine::GameObject> door, sprint1, sprint2, sparkle1, sparkle2, hexina, lamp;
    Prison() {
        w.put("assets.json", kPrisonDoorAssets);
        w.load(kPrisonDoorScene);
        door = w.find("PrisonDoor");
        sprint1 = w.find("Sprint1");
        sprint2 = w.find("Sprint2");
        sparkle1 = prisonDoorNamed(w, "Sparkle1");
        hexina = w.find("Hexina");
        lamp = w.find("Kameralampa");
        w.runFrames(1);
    }
    prisonDoorOpenClose& watcher() { return *door->get<prisonDoorOpenClose>(); }
    EnemyAIHexina& her() { return *hexina->get<EnemyAIHexina>(); }
    engine::Animation& anim() { return *door->get<engine::Animation>(); }
    // Starts the clip on the Animation itself and calls nothing on the door's script, which has to
    // notice the clip that is playing. The time given includes the clip's own length.
    void play(const char* clip, double then) {
        anim().play(clip);
        w.runSeconds(then);
    }
    // Places her directly and runs 0.1 s so that the physics can report the trigger. x = 0 is
    // inside the door's trigger, z = -20 inside the prison's, and x = 20 outside both.
    void hexinaAt(float x, float z = 0) {
        hexina->transform().setPosition(engine::Vec3(x, 1, z));
        w.runSeconds(0.1);
    }
    // Counts every play since the world was loaded, so an unchanged number later in a test means
    // that no new sound was started.
    size_t sounds(const char* clip) const { return w.engine.trace().of("sound", clip).size(); }
};

TEST(PrisonDoor, StartsOpenAndLocksASecondAfterEachClose) {
    Prison p;
    EXPECT_TRUE(p.watcher().DoorOpen);
    p.play("prisondoorOpen", 0.1);
    EXPECT_EQ(p.sounds("cellOpen"), 0u) << "an open clip on the open door is ignored";
    p.play("prisondoorClose", 0.9);
    EXPECT_EQ(p.sounds("cellClose"), 1u);
    EXPECT_FALSE(p.watcher().DoorOpen);
    EXPECT_EQ(p.door->tag, "Untagged");
    // This passes one second from the start of the close. Only then are the door and both pins
    // given the tags that mark them as locked; at 0.9 s the door was still untagged.
    p.w.runSeconds(0.2);
    EXPECT_EQ(p.door->tag, "prisondoorlocked");
    EXPECT_EQ(p.sprint1->tag, "sprint1");
    EXPECT_EQ(p.sprint2->tag, "sprint2");
    // The rattle only latches.
    p.play("prisondoorLocked", 0.1);
    EXPECT_TRUE(p.watcher().doorLocked);
    // Opening undoes the lock: the tags of door and pins are cleared, and after 1.1 s the
    // one-second clip is over, so DoorMoving is false again.
    p.play("prisondoorOpen", 1.1);
    EXPECT_EQ(p.sounds("cellOpen"), 1u);
    EXPECT_EQ(p.door->tag, "Untagged");
    EXPECT_EQ(p.sprint1->tag, "Untagged");
    EXPECT_FALSE(p.watcher().DoorMoving);
}

// Any one of the three flags is enough for her to open the door, and with none of them her
// presence does nothing. doorOpenAgain records that her single opening is used up.
TEST(PrisonDoor, TheOldWomanOpensItOnceAndOnlyOnThePlayersTrail) {
    struct Case {
        const char* what;
        bool see, follow, hear, opens;
    };
    const Case cases[] = {
        {"idle", false, false, false, false},
        {"seeing him", true, false, false, true},
        {"following him", false, true, false, true},
        {"after a noise", false, false, true, true},
    };
    for (const auto& c : cases) {
        Prison p;
        // The door must be shut and locked before she arrives, since an open clip on an open door
        // is ignored and would make no sound.
        p.play("prisondoorClose", 1.2);
        p.her().seePlayer = c.see;
        p.her().hexinaIsFollow = c.follow;
        p.her().hexinaHearObject = c.hear;
        p.hexinaAt(0);
        EXPECT_EQ(p.watcher().doorOpenAgain, c.opens) << c.what;
        EXPECT_EQ(p.sounds("cellOpen"), c.opens ? 1u : 0u) << c.what;
        EXPECT_EQ(static_cast<bool>(p.w.find("CamSeeTrigger")), !c.opens) << c.what;
        if (!c.opens) continue;
        // Shut again with her outside, then she comes back: the door stays shut.
        p.hexinaAt(20);
        p.play("prisondoorClose", 1.2);
        EXPECT_EQ(p.door->tag, "prisondoorlocked") << c.what;
        p.hexinaAt(0);
        EXPECT_EQ(p.sounds("cellOpen"), 1u) << c.what;
        EXPECT_EQ(p.door->tag, "prisondoorlocked") << c.what;
    }
}

// The thirty seconds run from the locking, about one second after the close begins, so the hints
// are due at 31 s. The checks fall at 30.9 s and 31.1 s.
TEST(PrisonDoor, TheHintsShowOnlyWhenStillLockedThirtySecondsOnAndOnlyForPinsStillThere) {
    for (bool pin2Removed : {false, true}) {
        Prison p;
        auto sparkle2 = prisonDoorNamed(p.w, "Sparkle2");
        // A pin that is switched off before the close gets neither its tag nor its hint, while the
        // other pin is handled as usual.
        if (pin2Removed) p.sprint2->setActive(false);
        p.play("prisondoorClose", 1.2);
        EXPECT_EQ(p.sprint2->tag, pin2Removed ? "Untagged" : "sprint2");
        p.w.runSeconds(29.7);
        EXPECT_FALSE(p.sparkle1->activeSelf());
        p.w.runSeconds(0.2);
        EXPECT_TRUE(p.sparkle1->activeSelf());
        EXPECT_EQ(sparkle2->activeSelf(), !pin2Removed);
        p.play("prisondoorOpen", 1.1);
        EXPECT_FALSE(p.sparkle1->activeSelf());
        EXPECT_FALSE(sparkle2->activeSelf());
    }
    // Opened again within the thirty seconds: no hint.
    Prison p;
    p.play("prisondoorClose", 1.2);
    // This runs to 31.2 s, past the moment the hint was due, so opening the door really cancelled
    // it and did not just delay the check.
    p.play("prisondoorOpen", 30);
    EXPECT_FALSE(p.sparkle1->activeSelf());
}

// Freeing the door has two stages. On the next frame after both pins are out, doorFree is set, the
// collider on Galler goes on, and GallerColliders and the camera trigger go off. Two seconds later
// the body is released to fall, and fifteen seconds after that the door is destroyed.
TEST(PrisonDoor, WithBothPinsOutTheDoorFallsTwoSecondsLaterAndIsGoneFifteenAfter) {
    Prison p;
    p.play("prisondoorClose", 1.2);
    p.watcher().sprint1Bort = true;
    p.w.runSeconds(0.5);
    EXPECT_FALSE(p.watcher().doorFree);
    p.watcher().sprint2Bort = true;
    p.w.runFrames(1);
    EXPECT_TRUE(p.watcher().doorFree);
    EXPECT_TRUE(p.w.find("Galler")->get<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(p.w.find("GallerColliders"));
    EXPECT_FALSE(p.w.find("CamSeeTrigger"));
    p.w.runSeconds(1.9);
    EXPECT_TRUE(p.door->get<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(p.w.find("DoorTrigger"));
    p.w.runSeconds(0.2);
    EXPECT_FALSE(p.door->get<engine::Rigidbody>()->isKinematic);
    // A moving body cannot use a concave mesh collider, so the mesh has to be convex by the time
    // the body stops being kinematic.
    EXPECT_TRUE(p.door->get<engine::MeshCollider>()->convex);
    EXPECT_FALSE(p.w.find("DoorTrigger"));
    EXPECT_EQ(p.door->tag, "Untagged");
    EXPECT_TRUE(p.lamp->get<camLampBlink>()->soundOff);
    // Loose, it no longer follows its clips.
    p.play("prisondoorOpen", 0.1);
    EXPECT_EQ(p.sounds("cellOpen"), 0u);
    // About 2.2 s have passed since the door was freed, so this reaches 16.9 s, just short of the
    // 17 s (2 + 15) at which it is removed. The next 0.2 s cross that limit.
    p.w.runSeconds(14.7);
    EXPECT_TRUE(p.door);
    p.w.runSeconds(0.2);
    EXPECT_FALSE(p.door);
}

TEST(HexinaClosePrisondoor, HerFirstVisitWithoutSeeingHimEndsHerNoiseChase) {
    Prison p;
    // Fetched now because the visit switches the eyes off, and a lookup by name would no longer
    // find them.
    auto eyes = p.w.find("Eyes");
    p.her().seePlayer = true;
    p.her().hexinaHearObject = true;
    p.hexinaAt(0, -20);
    EXPECT_FALSE(p.w.find("PrisonTrigger")->get<hexinaClosePrisondoor>()->doorClosed)
        << "she stood in it seeing him";
    // firstTime is still false, so a visit while she sees the player clears doorClosed but does
    // not use up the one visit that ends her chase.
    EXPECT_FALSE(p.w.find("PrisonTrigger")->get<hexinaClosePrisondoor>()->firstTime);
    p.hexinaAt(20);
    p.her().seePlayer = false;
    p.hexinaAt(0, -20);
    // Without the player in sight, the visit swaps her noise chase for a search with the timer set
    // to 4, and also turns off her eyes and the camera lamp's sound.
    EXPECT_FALSE(p.her().hexinaHearObject);
    EXPECT_TRUE(p.her().startTimerSearch);
    EXPECT_EQ(p.her().timerSearch, 4.0f);
    EXPECT_FALSE(eyes->activeSelf());
    EXPECT_TRUE(p.lamp->get<camLampBlink>()->soundOff);
    // Only the first time.
    p.hexinaAt(20);
    // Sets the chase up again by hand. Its flag surviving the next visit shows that the trigger
    // acts once and not on every entry.
    p.her().hexinaHearObject = true;
    p.her().startTimerSearch = false;
    p.hexinaAt(0, -20);
    EXPECT_TRUE(p.her().hexinaHearObject);
}

TEST(HexinaClosePrisondoor, OnceThePlayerHasBeenInItDoesNothing) {
    Prison p;
    p.her().playerHiding = true;
    p.w.find("Player")->transform().setPosition(engine::Vec3(0, 1, -20));
    p.w.runSeconds(0.1);
    EXPECT_FALSE(p.her().playerHiding);
    EXPECT_TRUE(p.w.find("PrisonTrigger")->get<hexinaClosePrisondoor>()->playerEscaped);
    // He leaves before she arrives, so it is the remembered playerEscaped and not his presence
    // that stops the trigger. She comes in hearing a noise and not seeing him, which would
    // otherwise end her chase.
    p.w.find("Player")->transform().setPosition(engine::Vec3(30, 1, 0));
    p.her().hexinaHearObject = true;
    p.hexinaAt(0, -20);
    EXPECT_TRUE(p.her().hexinaHearObject);
    EXPECT_FALSE(p.w.find("PrisonTrigger")->get<hexinaClosePrisondoor>()->firstTime);
}

}  // namespace
