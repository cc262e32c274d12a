// The house door's watcher: the clips others play on the door become its state tag after the
// door's delay, with one sound a movement, the rattle latch, the carving, the lock-pick target,
// the pass-through of the player and the hunters walking a closed door open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/house/OpenCloseDoors.h"
#include "support/Fixture.h"

namespace {

constexpr const char* kOpenCloseDoorsAssets = R"({
  "clips": {
    "HouseDoorOpen":   { "length": 1.0, "curves": [ { "path": "", "property": "localEulerAngles",
                                                      "keys": [[0, 0, 0, 0], [1, 0, -90, 0]] } ] },
    "HouseDoorClose":  { "length": 1.0, "curves": [ { "path": "", "property": "localEulerAngles",
                                                      "keys": [[0, 0, -90, 0], [1, 0, 0, 0]] } ] },
    "HouseDoorLocked": { "length": 0.1 }
  },
  "sounds": { "doorOpen": {"length": 0.8}, "doorClose": {"length": 0.8}, "doorRattle": {"length": 0.4},
              "doorUnlock": {"length": 1.0} }
})";

// What differs between the doors of these tests. Both values are spliced into the scene text by
// openCloseDoorsDoorScene, so a tag must not hold quotes or backslashes.
struct DoorOptions {
    std::string tag = "innerdoorclosed";
    bool alwaysLocked = false;
};

// The frame stands at z 5 and the leaf's hinge at x 0, so the solid box spans x 0 to 1.9 and the
// trigger reaches from z 4 to 6. The player at z -5 and the walker at x 10 start well outside it,
// so no pass-through or walk-in happens until a test moves them. The padlock starts inactive, so
// seeing it active means that the watcher switched it on.
std::string openCloseDoorsDoorScene(const DoorOptions& o) {
    return R"({ "objects": [
      { "name": "Floor", "static": true, "position": [0, -0.5, 0],
        "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] },
      { "name": "Frame", "position": [0, 0, 5], "children": [
        { "name": "Door", "tag": ")" +
           o.tag + R"(", "components": [
            { "type": "Animation", "playAutomatically": false,
              "clips": ["HouseDoorOpen", "HouseDoorClose", "HouseDoorLocked"] },
            { "type": "AudioSource", "playOnAwake": false },
            { "type": "BoxCollider", "center": [0.95, 1, 0], "size": [1.9, 2, 0.1] },
            { "type": "BoxCollider", "isTrigger": true, "center": [0.95, 1, 0], "size": [2, 2, 2] },
            { "type": "NavMeshObstacle", "shape": "box", "center": [0.95, 1, 0], "size": [1.9, 2, 0.1] },
            { "type": "OpenCloseDoors", "Innerdoor": "@Frame/Door#NavMeshObstacle",
              "doorOpen": "doorOpen", "doorClose": "doorClose", "doorLockedLjud": "doorRattle",
              "doorUnLockedLjud": "doorUnlock", "lockpickCollider": "@Padlock",
              "doorAlwaysLocked": )" +
           (o.alwaysLocked ? "true" : "false") + R"( } ] } ] },
      { "name": "Padlock", "active": false },
      { "name": "Player", "tag": "Player", "position": [0.95, 1.3, -5],
        "components": [ { "type": "CharacterController", "height": 2, "radius": 0.4 } ] },
      { "name": "Walker", "tag": "hexina", "position": [10, 1, -5], "components": [
          { "type": "SphereCollider", "radius": 0.3 }, { "type": "Rigidbody", "isKinematic": true } ] }
    ] })";
}

// A loaded door with handles to it and its watcher. The world is declared first, so it is built
// before the handles are looked up and destroyed after them.
struct OpenCloseDoorsDoorWorld {
    fixture::World w;
    engine::Ref<engine::GameObject> door;
    engine::Ref<OpenCloseDoors> watcher;

    // Assets go in before the scene that names them. The one frame at the end gives the watcher
    // its start, after which an always-locked door already carries its locked tag.
    explicit OpenCloseDoorsDoorWorld(const DoorOptions& o = {}) {
        w.put("assets.json", kOpenCloseDoorsAssets);
        w.load(openCloseDoorsDoorScene(o));
        door = w.find("Door");
        watcher = door->get<OpenCloseDoors>();
        w.runFrames(1);
    }
    engine::Animation& anim() { return *door->get<engine::Animation>(); }
    void play(const char* clip) { anim().play(clip); }
    size_t sounds(const char* clip) const { return w.engine.trace().of("sound", clip).size(); }
    // Innerdoor is wired in the scene to the door's own obstacle, so this reads the same component
    // that the practice test sees through obs.
    bool carving() const { return watcher->Innerdoor->carving; }
    // Plays the clip and runs one frame, the frame in which the watcher first sees it.
    void playAndFrame(const char* clip) {
        play(clip);
        w.runFrames(1);
    }
    // Waits 1.2 seconds, past both the 0.4 tag delay and the one-second clip, so the door is left
    // open, still and with no clip playing.
    void opened() {
        playAndFrame("HouseDoorOpen");
        w.runSeconds(1.2);
    }
    // Only writes the position. The trigger notices the move while frames run, so callers run a
    // few before they check anything.
    void teleport(const char* name, const engine::Vec3& at) { w.find(name)->transform().setPosition(at); }
    // Asks physics about this one pair of colliders. Both objects must exist and carry a collider,
    // since the results are dereferenced unchecked.
    bool ignored(const char* name) {
        return engine::physics::world()->isCollisionIgnored(*door->get<engine::BoxCollider>(),
                                                            *w.find(name)->get<engine::Collider>());
    }
};

TEST(OpenCloseDoors, OpensToTheOpenTagAndClosesToTheClosedTagEachAfterFourTenths) {
    OpenCloseDoorsDoorWorld d;
    EXPECT_EQ(d.door->tag, "innerdoorclosed");
    EXPECT_FALSE(d.carving());

    d.playAndFrame("HouseDoorOpen");
    EXPECT_EQ(d.door->tag, "Untagged");
    EXPECT_TRUE(d.watcher->DoorOpen);
    EXPECT_TRUE(d.watcher->DoorMoving);
    EXPECT_TRUE(d.carving());
    EXPECT_EQ(d.sounds("doorOpen"), 1u);
    // The two waits bracket the delay: 0.35 is still short of 0.4, and 0.45 is past it.
    d.w.runSeconds(0.35);
    EXPECT_EQ(d.door->tag, "Untagged");
    d.w.runSeconds(0.1);
    EXPECT_EQ(d.door->tag, "innerdooropen");
    EXPECT_FALSE(d.watcher->DoorMoving);
    EXPECT_TRUE(d.carving()) << "an open door carves";

    d.w.runSeconds(1);
    d.playAndFrame("HouseDoorClose");
    EXPECT_EQ(d.door->tag, "Untagged");
    EXPECT_FALSE(d.watcher->DoorOpen);
    EXPECT_TRUE(d.watcher->DoorMoving);
    EXPECT_EQ(d.sounds("doorClose"), 1u);
    EXPECT_TRUE(d.carving()) << "the carving stays until the door is shut";
    // The closing delay is bracketed the same way. The carving ends together with it, not when the
    // close clip starts.
    d.w.runSeconds(0.35);
    EXPECT_EQ(d.door->tag, "Untagged");
    d.w.runSeconds(0.1);
    EXPECT_EQ(d.door->tag, "innerdoorclosed");
    EXPECT_FALSE(d.watcher->DoorMoving);
    EXPECT_FALSE(d.carving());
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty log.
    EXPECT_TRUE(d.w.logs().empty()) << d.w.logs().front();
}

TEST(OpenCloseDoors, AnAlwaysLockedDoorStartsAndRelocksLockedWithItsLockpickTarget) {
    // The scene gives the plain closed tag on purpose, so the locked tag seen next can only come
    // from doorAlwaysLocked.
    OpenCloseDoorsDoorWorld d({.tag = "innerdoorclosed", .alwaysLocked = true});
    auto padlock = d.w.find("Padlock");
    EXPECT_EQ(d.door->tag, "innerdoorlocked");
    EXPECT_TRUE(padlock->activeSelf());

    d.playAndFrame("HouseDoorOpen");
    EXPECT_FALSE(padlock->activeSelf()) << "hidden when the door opens";
    EXPECT_EQ(d.sounds("doorUnlock"), 1u) << "opened while locked";
    EXPECT_EQ(d.sounds("doorOpen"), 0u);
    d.w.runSeconds(1.2);
    EXPECT_EQ(d.door->tag, "innerdooropen");

    d.playAndFrame("HouseDoorClose");
    // Half a second covers the 0.4 delay but not the one-second clip, so relocking and showing the
    // padlock do not wait for the leaf to finish swinging.
    d.w.runSeconds(0.5);
    EXPECT_EQ(d.door->tag, "innerdoorlocked");
    EXPECT_TRUE(padlock->activeSelf());
}

// The watcher sees the same clip playing frame after frame and must take it as one movement. The
// slowed clip outlasts the whole test, about 2.5 seconds, and a hand-written tag shows whether
// anything writes again.
TEST(OpenCloseDoors, AClipPlayingForManyFramesGivesOneSoundAndOneDelay) {
    OpenCloseDoorsDoorWorld d;
    d.play("HouseDoorOpen");
    d.anim().state("HouseDoorOpen").speed = 0.1f;  // ten seconds long now
    d.w.runSeconds(0.5);
    // If the clip had ended here, the rest would prove nothing about a clip that plays for many
    // frames.
    ASSERT_TRUE(d.anim().isPlaying("HouseDoorOpen"));
    EXPECT_EQ(d.door->tag, "innerdooropen");
    // A second delay running would write the tag again.
    d.door->tag = "marked";
    d.w.runSeconds(2);
    EXPECT_TRUE(d.anim().isPlaying("HouseDoorOpen"));
    EXPECT_EQ(d.door->tag, "marked");
    EXPECT_EQ(d.sounds("doorOpen"), 1u);
}

// Counted from the open clip, the close comes at about 0.2. The open delay ends at 0.4, inside the
// 0.22 wait, and the close delay ends at about 0.6, inside the last wait. Neither cancels the
// other, so the tag goes Untagged, open, closed.
TEST(OpenCloseDoors, ACloseBeforeTheOpenDelayEndsLetsBothDelaysWriteTheirTags) {
    OpenCloseDoorsDoorWorld d;
    d.playAndFrame("HouseDoorOpen");
    d.w.runSeconds(0.2);
    d.playAndFrame("HouseDoorClose");
    EXPECT_FALSE(d.watcher->DoorOpen);
    EXPECT_EQ(d.door->tag, "Untagged");
    // The open delay still ends with the open tag while the leaf swings shut.
    d.w.runSeconds(0.22);
    EXPECT_EQ(d.door->tag, "innerdooropen");
    // The end of either delay clears DoorMoving, so it is already false here while the close delay
    // still runs. DoorOpen follows the latest clip instead and stays false.
    EXPECT_FALSE(d.watcher->DoorMoving);
    EXPECT_FALSE(d.watcher->DoorOpen);
    d.w.runSeconds(0.2);
    EXPECT_EQ(d.door->tag, "innerdoorclosed");
    EXPECT_EQ(d.sounds("doorOpen"), 1u);
    EXPECT_EQ(d.sounds("doorClose"), 1u);
}

// DoorOpen decides whether a clip is a movement. A clip that asks for the state already held
// causes no sound, no Untagged phase and no delay.
TEST(OpenCloseDoors, AClipForTheStateItHoldsIsIgnored) {
    OpenCloseDoorsDoorWorld d;
    d.playAndFrame("HouseDoorClose");  // the day reset closes every door
    d.w.runSeconds(1.2);
    EXPECT_EQ(d.door->tag, "innerdoorclosed");
    EXPECT_EQ(d.sounds("doorClose"), 0u);
    EXPECT_FALSE(d.watcher->DoorMoving);

    d.opened();
    d.playAndFrame("HouseDoorOpen");
    // Checked in the frame the clip is seen: a real movement would have set the tag to Untagged by
    // now. The single open sound is the one from opened().
    EXPECT_EQ(d.door->tag, "innerdooropen");
    EXPECT_EQ(d.sounds("doorOpen"), 1u);
    EXPECT_FALSE(d.watcher->DoorMoving);
}

TEST(OpenCloseDoors, TheRattleSoundsOnceAHalfSecondAndNeverWhileOpen) {
    OpenCloseDoorsDoorWorld d({.tag = "innerdoorlocked"});
    d.playAndFrame("HouseDoorLocked");
    EXPECT_TRUE(d.watcher->doorLocked);
    EXPECT_EQ(d.sounds("doorRattle"), 1u);
    EXPECT_EQ(d.door->tag, "innerdoorlocked") << "a rattle keeps the state";
    // Outlasts the 0.1 clip but not the half-second latch, so the next play is a new start that
    // only the latch can silence.
    d.w.runSeconds(0.15);
    ASSERT_FALSE(d.anim().isPlaying("HouseDoorLocked"));
    d.playAndFrame("HouseDoorLocked");  // a new rattle within the half second
    EXPECT_EQ(d.sounds("doorRattle"), 1u);
    d.w.runSeconds(0.4);
    // A little over 0.55 has passed since the first rattle and only some 0.4 since the second. The
    // latch is free, so the silenced rattle did not extend it.
    EXPECT_FALSE(d.watcher->doorLocked);
    d.playAndFrame("HouseDoorLocked");
    EXPECT_EQ(d.sounds("doorRattle"), 2u);

    // Lets the latch of the last rattle run out, so the silence checked below comes from the open
    // door and not from the latch.
    d.w.runSeconds(1);
    d.opened();
    d.playAndFrame("HouseDoorLocked");
    EXPECT_EQ(d.sounds("doorRattle"), 2u) << "ignored while open";
    EXPECT_FALSE(d.watcher->doorLocked);
}

TEST(OpenCloseDoors, InPracticeTheDoorsOwnObstacleIsOffButTheCarvingStillFollowsTheDoor) {
    fixture::World w;
    // The setting has to be in place before the scene loads and the watcher starts.
    // OpenCloseDoorsDoorWorld loads in its constructor, which is why this test builds its own
    // world.
    w.engine.settings().setInt("DifficultyData", 4);
    w.put("assets.json", kOpenCloseDoorsAssets);
    w.load(openCloseDoorsDoorScene({}));
    w.runFrames(1);
    auto watcher = w.find("Door")->get<OpenCloseDoors>();
    ASSERT_TRUE(watcher->obs);
    EXPECT_FALSE(watcher->obs->enabled());
    w.find("Door")->get<engine::Animation>()->play("HouseDoorOpen");
    w.runFrames(1);
    EXPECT_TRUE(watcher->Innerdoor->carving);
    // Runs past the delay and the clip, to show that finishing a movement does not switch the
    // obstacle back on.
    w.runSeconds(3);
    EXPECT_FALSE(watcher->obs->enabled());
}

TEST(OpenCloseDoors, OutsidePracticeTheObstacleStaysOn) {
    OpenCloseDoorsDoorWorld d;
    EXPECT_FALSE(d.watcher->obs) << "fetched only in practice";
    EXPECT_TRUE(d.door->get<engine::NavMeshObstacle>()->enabled());
}

TEST(OpenCloseDoors, ThePlayerWalksThroughTheMovingLeafUntilHeEntersAgainWhileItIsStill) {
    OpenCloseDoorsDoorWorld d;
    d.playAndFrame("HouseDoorOpen");
    d.teleport("Player", {0.95f, 1.3f, 5});
    // Three frames are enough for the trigger to report the player and far too few for the 0.4
    // delay to end, so he enters while the leaf is moving.
    d.w.runFrames(3);
    EXPECT_TRUE(d.ignored("Player"));
    d.w.runSeconds(1);  // still inside, the door now still
    EXPECT_FALSE(d.watcher->DoorMoving);
    EXPECT_TRUE(d.ignored("Player")) << "until he enters again";
    // The choice is made on entering, so he has to leave the trigger and come back. Standing
    // inside when the door stops changes nothing.
    d.teleport("Player", {0.95f, 1.3f, -5});
    d.w.runFrames(3);
    d.teleport("Player", {0.95f, 1.3f, 5});
    d.w.runFrames(3);
    EXPECT_FALSE(d.ignored("Player"));
}

TEST(OpenCloseDoors, OnlyThePlayerPassesThroughTheMovingLeaf) {
    OpenCloseDoorsDoorWorld d({.tag = "innerdooropen"});
    // A close clip is ignored on a door held closed, so DoorOpen is set by hand to make sure that
    // the leaf really moves.
    d.watcher->DoorOpen = true;
    d.playAndFrame("HouseDoorClose");
    d.teleport("Walker", {0.95f, 1, 5});
    d.w.runFrames(3);
    EXPECT_FALSE(d.ignored("Walker"));
}

// One walker meeting one door. The moving value is written straight into DoorMoving without
// playing a clip, so a door in mid-movement can be set up at once.
struct WalkInCase {
    const char* walkerTag;
    const char* doorTag;
    bool moving;
    bool opens;
};

TEST(OpenCloseDoors, AHunterWalkingIntoAClosedDoorOpensIt) {
    const WalkInCase cases[] = {
        {"hexina", "innerdoorclosed", false, true},  {"granpa", "innerdoorclosed", false, true},
        {"hexina", "innerdooropen", false, false},   {"hexina", "innerdoorlocked", false, false},
        {"hexina", "Untagged", true, false},         {"Untagged", "innerdoorclosed", false, false},
        {"Player", "innerdoorclosed", false, false},
    };
    // Only a hunter's tag together with the closed tag opens the door. Each other row changes the
    // walker or the door's state, and each row gets a world of its own so that no opened door
    // carries over.
    for (const WalkInCase& c : cases) {
        SCOPED_TRACE(std::string(c.walkerTag) + " at " + c.doorTag);
        OpenCloseDoorsDoorWorld d({.tag = c.doorTag});
        d.watcher->DoorMoving = c.moving;
        // The tag is set before the walker is moved, so it is in place when the trigger reports
        // him.
        d.w.find("Walker")->tag = c.walkerTag;
        d.teleport("Walker", {0.95f, 1, 5});
        d.w.runFrames(3);
        EXPECT_EQ(d.anim().isPlaying("HouseDoorOpen"), c.opens);
    }
}

// A door that stood still for a while still acts in the very frame something starts its clip.
TEST(OpenCloseDoors, AfterStandingStillTheDoorActsInTheFrameItsClipStarts) {
    // One way to start a clip on a door at rest. A null sound means that none is counted, and
    // openFirst first brings the door to rest open, so that the close is a real change.
    struct StillCase {
        const char* name;
        const char* tag;
        bool openFirst;
        std::function<void(OpenCloseDoorsDoorWorld&)> act;
        const char* sound;  // heard in that frame, or none
        const char* tagAfter;
    };
    const StillCase cases[] = {
        {"opened by the player's use", "innerdoorclosed", false, [](auto& d) { d.play("HouseDoorOpen"); },
         "doorOpen", "Untagged"},
        {"closed again", "innerdoorclosed", true, [](auto& d) { d.play("HouseDoorClose"); }, "doorClose",
         "Untagged"},
        {"rattled", "innerdoorlocked", false, [](auto& d) { d.play("HouseDoorLocked"); }, "doorRattle",
         "innerdoorlocked"},
        {"started and stopped before it looks", "innerdoorclosed", false,
         [](auto& d) {
             // The watcher looks only while a frame runs. Played and stopped between two frames,
             // the clip is never seen and the door keeps its closed tag.
             d.play("HouseDoorOpen");
             d.anim().stop();
         },
         nullptr, "innerdoorclosed"},
    };
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenCloseDoorsDoorWorld d({.tag = c.tag});
        if (c.openFirst) d.opened();
        d.w.runSeconds(1);
        // Counted as a difference, so sounds made while the door was being prepared do not matter.
        const size_t before = c.sound ? d.sounds(c.sound) : 0;
        c.act(d);
        d.w.runFrames(1);
        if (c.sound) EXPECT_EQ(d.sounds(c.sound), before + 1);
        EXPECT_EQ(d.door->tag, c.tagAfter);
    }
    // A hunter walking into the still door opens it, and the watcher takes it up in that frame.
    OpenCloseDoorsDoorWorld d;
    d.w.runSeconds(1);
    d.teleport("Walker", {0.95f, 1, 5});
    // Stops at the first frame that leaves the open clip playing, at most five on. The single
    // frame after it is then the one in which the watcher has to react.
    for (int i = 0; i < 5 && !d.anim().isPlaying("HouseDoorOpen"); ++i) d.w.runFrames(1);
    ASSERT_TRUE(d.anim().isPlaying("HouseDoorOpen"));
    d.w.runFrames(1);
    EXPECT_EQ(d.sounds("doorOpen"), 1u);
    EXPECT_TRUE(d.watcher->DoorOpen);
}

}  // namespace
