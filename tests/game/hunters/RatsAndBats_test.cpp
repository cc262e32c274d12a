// Rats run, pause at each new point and run off at once after a bite; bats stay out 2 s of their
// active time each time they are let loose, and the bats trigger wakes the chaser.
#include <gtest/gtest.h>

#include "CreatureScene.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/hunters/AIfollow.h"
#include "game/hunters/ratController.h"

namespace {

using namespace creatures_test;

// The bite sits on a child trigger of radius 0.5, while the player waits at (10, 0.5, 10), well
// out of its reach, so nothing bites until a test moves him. The clip and the noise template are
// put in place before the load because the scene refers to both by name.
struct RatWorld : fixture::World {
    RatWorld() {
        put("assets.json", R"({ "clips": { "playerHurt": { "length": 0.5 } } })");
        put("templates/Noise.json", R"({ "name": "Noise" })");
        load(sceneOf(floorAt("Ground", 0, 0, 40, 40) + "," + mover("Player", "Player", 10, 0.5f, 10) + R"(,
          { "name": "Head", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["playerHurt"] } ] },
          { "name": "Rat", "position": [0, 0, 0], "components": [
              { "type": "BoxCollider", "size": [0.3, 0.3, 0.6] },
              { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
              { "type": "NavMeshAgent", "speed": 4.5 },
              { "type": "AudioSource", "playOnAwake": false },
              { "type": "ratController", "wanderRadius": 6, "wanderTimer": 0.5, "waitingTimer": 2,
                "ratAnim": "@Rat/Model#Animator", "boxCol": "@Rat#BoxCollider" } ],
            "children": [
              { "name": "Model", "components": [ { "type": "Animator", "states": ["Idle", "Run"] } ] },
              { "name": "Drop", "position": [0, 1, 0] },
              { "name": "Bite", "components": [
                  { "type": "SphereCollider", "isTrigger": true, "radius": 0.5 },
                  { "type": "AudioSource", "playOnAwake": false },
                  { "type": "ratBite", "playerAnim": "@Head", "noiseobject": "$Noise", "noiseDropPoint": "@Rat/Drop",
                    "ratController": "@Rat" } ] } ] })"));
    }
    ratController& rat() { return *find("Rat")->get<ratController>(); }
    engine::NavMeshAgent& agent() { return *find("Rat")->get<engine::NavMeshAgent>(); }
};

// The run is noted before the pause is looked for, so a pause counts only once a run has been
// seen. The loop takes 1200 single frames, 20 s at 60 a second, and reads the flags after each one
// so that a short state isn't missed.
TEST(Rats, ARatRunsThenPausesAtItsNextPointWithTheBoxOn) {
    RatWorld w;
    auto& r = w.rat();
    bool ran = false, pausedAfterRun = false;
    for (int f = 0; f < 60 * 20; ++f) {
        w.runFrames(1);
        if (r.ratR) ran = true;
        if (ran && r.wait && w.agent().speed == 0.0f) pausedAfterRun = true;
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(pausedAfterRun);
    // The scene gives 0.5, so a value from 10 up to 30 shows that the timer was set anew during
    // play.
    EXPECT_GE(r.wanderTimer, 10.0f);
    EXPECT_LT(r.wanderTimer, 30.0f);
}

TEST(Rats, ABiteDropsANoiseMakerAndEndsTheNextPauseAtOnce) {
    RatWorld w;
    auto& r = w.rat();
    w.runFrames(2);
    // The rat may already have moved, so its place is read now. The player goes 0.3 above it,
    // inside the bite's 0.5 radius.
    const engine::Vec3 ratAt = w.find("Rat")->transform().position();
    moveTo(w, "Player", ratAt + engine::Vec3(0, 0.3f, 0), 1);
    EXPECT_TRUE(w.find("Noise(Clone)"));
    EXPECT_TRUE(w.find("Head")->get<engine::Animation>()->isPlaying("playerHurt"));
    // The pause is set by hand so that the single frame below is its first. The agent must then be
    // back at the scene's 4.5, not held at the 0 of a pause.
    r.wait = true;
    r.Waittimer = 100;
    w.runFrames(1);
    EXPECT_FALSE(r.wait) << "the pause ends in its first frame";
    EXPECT_EQ(w.agent().speed, 4.5f);
}

TEST(Bats, BatsStayTwoSecondsOfActiveTimeEachTimeTheyAreLetLoose) {
    fixture::World w;
    w.load(sceneOf(R"({ "name": "Bats", "active": false },
        { "name": "Timer", "components": [ { "type": "destroyBats", "bats": "@Bats" } ] })"));
    w.runFrames(1);
    // Each round brackets the two seconds: still out at 1.9 s, gone at 2.1 s. The second round
    // proves the count starts afresh, for a count kept from the first round, or one that ran
    // through the 3 s hidden, would put the bats away before the 1.9 s check.
    for (int round = 0; round < 2; ++round) {
        at(w, "Bats").setActive(true);
        w.runSeconds(1.9);
        EXPECT_TRUE(at(w, "Bats").activeSelf()) << round;
        w.runSeconds(0.2);
        EXPECT_FALSE(at(w, "Bats").activeSelf()) << round;
        w.runSeconds(3);  // hidden time does not count
    }
}

// The player starts 5 up, clear of a box that reaches only 1 above the ground. The chaser starts
// disabled and the bats and the next trigger inactive, so what is checked below follows from his
// entry.
TEST(Bats, TheBatsTriggerWakesTheChaserAndLetsTheBatsLoose) {
    fixture::World w;
    w.load(sceneOf(mover("Player", "Player", 0, 5, 0) + R"(,
        { "name": "Chaser", "components": [ { "type": "AIfollow", "enabled": false } ] },
        { "name": "Bats", "active": false }, { "name": "Next", "active": false },
        { "name": "Trigger", "position": [0, 0, 0], "components": [
            { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
            { "type": "batsTrigger", "NOS": "@Chaser", "nextTrigger": "@Next", "bats": "@Bats" } ] })"));
    w.runFrames(1);
    moveTo(w, "Player", {0, 0, 0});
    auto& chaser = *w.find("Chaser")->get<AIfollow>();
    EXPECT_TRUE(chaser.seePlayer);
    EXPECT_TRUE(chaser.FollowPlayer);
    EXPECT_TRUE(at(w, "Bats").activeSelf());
    EXPECT_TRUE(at(w, "Next").activeSelf());
    // The trigger switches itself off, so walking through the same spot again does nothing until
    // something turns it back on.
    EXPECT_FALSE(at(w, "Trigger").activeSelf());
}

}  // namespace
