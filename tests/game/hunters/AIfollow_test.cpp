// The chaser: its waypoint draws, the forgetting of a player it no longer sees (sooner when he
// hides), the stuck move-on, the doors it opens after a pause, and the teleports that only move it
// while it does not see the player.
#include <gtest/gtest.h>

#include <string>

#include "CreatureScene.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/hunters/AIfollow.h"

namespace {

using namespace creatures_test;
using engine::Vec3;

std::string waypoints() {
    std::string out;
    for (int k = 1; k <= 19; ++k)
        out += R"({ "name": "Nav)" + std::to_string(k) + R"(", "position": [)" + std::to_string(-18 + 2 * k) +
               ", 0, 15] },";
    return out;
}

std::string chaserScene(const std::string& extra = "") {
    return sceneOf(floorAt("Ground", 0, 0, 60, 60) + "," + waypoints() + R"(
      { "name": "Player", "tag": "Player", "position": [0, 0, -25], "components": [
          { "type": "BoxCollider", "center": [0, 1, 0], "size": [0.6, 2, 0.6] },
          { "type": "Rigidbody", "isKinematic": true, "useGravity": false } ] },
      { "name": "Chaser", "position": [0, 0, 0], "components": [
          { "type": "NavMeshAgent", "speed": 3.8 },
          { "type": "AudioSource", "playOnAwake": false },
          { "type": "AIfollow", "yellowRayLenght": 40, "yellowRay1": "@Chaser/Ray1", "yellowRay2": "@Chaser/Ray2",
            "animationHolder": "@Chaser/Model", "monsterHeadAnim": "@Chaser/Model",
            "maniacHandSmash": "@Chaser/Smash", "monsterHand": "@Chaser/Hand",
            "breathSoundHolder": "@Chaser/Breath", "screamSoundHolder": "@Chaser/Scream" } ],
        "children": [
          { "name": "Model", "components": [
              { "type": "Animation", "clips": ["idle", "Walk", "attack", "hurt", "ManiacHeadAnim"] } ] },
          { "name": "Ray1", "position": [0, 1.5, 0.6] },
          { "name": "Ray2", "position": [0, 1, 0.6] },
          { "name": "Smash", "active": false },
          { "name": "Hand", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [0.2, 0.2, 0.2] } ] },
          { "name": "Breath", "components": [ { "type": "AudioSource" }, { "type": "maniacBreath" } ] },
          { "name": "Scream", "components": [ { "type": "AudioSource" }, { "type": "maniacScream" } ] } ] })" +
                   extra);
}

struct ChaserWorld : fixture::World {
    explicit ChaserWorld(const std::string& extra = "", uint64_t seed = 1) {
        engine.random().setSeed(seed);
        put("assets.json",
            R"({ "clips": { "idle": { "length": 2, "wrap": "loop" }, "Walk": { "length": 1, "wrap": "loop" },
            "attack": { "length": 1.5 }, "hurt": { "length": 1 }, "ManiacHeadAnim": { "length": 2, "wrap": "loop" },
            "InnerdoorOpen": { "length": 1 } } })");
        load(chaserScene(extra));
    }
    AIfollow& chaser() { return *find("Chaser")->get<AIfollow>(); }
};

TEST(AIfollow, TheStartDrawLandsOnOneOfTheNineteenWaypoints) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        ChaserWorld w("", seed);
        auto& c = w.chaser();
        w.runFrames(1);
        ASSERT_GE(c.number, 1.0f);
        ASSERT_LE(c.number, 38.0f);
        const int k = (static_cast<int>(c.number) + 1) / 2;
        ASSERT_TRUE(c.target) << "seed " << seed;
        EXPECT_EQ(c.target->name, "Nav" + std::to_string(k)) << "number " << c.number;
        EXPECT_TRUE(c.nav19) << "waypoints found by name";
        EXPECT_EQ(c.nav7->name, "Nav7");
    }
}

TEST(AIfollow, AMoveOnDrawOfThirtyNineKeepsTheTarget) {
    // Seeds whose move-on draw is 39 keep the target; every other draw picks its waypoint.
    int kept = 0, moved = 0;
    for (uint64_t seed = 1; seed <= 120 && (kept == 0 || moved == 0); ++seed) {
        ChaserWorld w("", seed);
        auto& c = w.chaser();
        c.target = w.find("Player");
        c.startRoutine(c.randomNavAfterAttack());
        const int drawn = static_cast<int>(c.number);
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 39);
        if (drawn == 39) {
            ++kept;
            EXPECT_EQ(c.target->name, "Player");
        } else {
            ++moved;
            EXPECT_EQ(c.target->name, "Nav" + std::to_string((drawn + 1) / 2));
        }
    }
    EXPECT_GT(kept, 0) << "no seed drew 39";
    EXPECT_GT(moved, 0);
}

TEST(AIfollow, AnUnseenPlayerIsForgottenTenSecondsLaterOrFourWhenHeHides) {
    for (bool hiding : {false, true}) {
        ChaserWorld w;
        auto& c = w.chaser();
        w.runFrames(1);
        c.seePlayer = true;        // woken by the bats
        c.yellowRayLenght = 0.5f;  // its sight ray reaches nobody
        // Off the floor, out of its reach however near it walks: only its memory is at stake.
        w.find("Player")->transform().setPosition(Vec3(0, 0, -48));
        c.playerHiding = hiding;
        const double limit = hiding ? 4.0 : 10.0;
        w.runSeconds(limit - 0.2);
        EXPECT_TRUE(c.seePlayer) << (hiding ? "hiding" : "in the open");
        w.runSeconds(0.4);
        EXPECT_FALSE(c.seePlayer) << (hiding ? "hiding" : "in the open");
        EXPECT_TRUE(debugged(w, "Timer på 0"));
        EXPECT_EQ(c.playerVisibleTimer, 10.0f);
    }
}

// The sight ray counts only for a chaser that already sees the player: before that a player in
// front of it is not noticed; once it does, the ray holds him and a wall between lets him go.
TEST(AIfollow, TheSightRayHoldsOnlyAPlayerTheChaserAlreadySees) {
    ChaserWorld w(R"(, { "name": "Wall", "active": false, "position": [0, 1, 4], "components": [
          { "type": "BoxCollider", "size": [4, 4, 0.2] } ] })");
    auto& c = w.chaser();
    w.runFrames(1);
    w.find("Player")->transform().setPosition(Vec3(0, 0, 8));
    w.find("Chaser")->get<engine::NavMeshAgent>()->speed = 0;
    w.runFrames(2);
    EXPECT_FALSE(c.seePlayer);
    EXPECT_FALSE(c.PlayerVisible) << "the ray meets him, but the chaser is not after him";

    c.seePlayer = true;
    c.DoorClosedVisible = c.DoorOpenVisible = true;
    w.runFrames(1);
    EXPECT_TRUE(c.PlayerVisible);
    EXPECT_EQ(c.playerVisibleTimer, 10.0f);
    EXPECT_FALSE(c.DoorClosedVisible);
    EXPECT_FALSE(c.DoorOpenVisible);

    at(w, "Wall").setActive(true);
    w.runFrames(1);
    EXPECT_FALSE(c.PlayerVisible) << "the wall is what the ray meets now";
    EXPECT_LT(c.playerVisibleTimer, 10.0f) << "his memory runs down again";
}

TEST(AIfollow, AChaserThatFollowsNobodyForFortySecondsMovesOn) {
    ChaserWorld w;
    auto& c = w.chaser();
    w.runSeconds(40.5);
    EXPECT_LT(c.Stucktimer, 1.0f) << "started over";
    EXPECT_FALSE(debugged(w, "Now Move On!!")) << "the move-on waits 10 s";
    w.runSeconds(10);
    EXPECT_TRUE(debugged(w, "Now Move On!!"));
    EXPECT_EQ(w.find("Chaser")->get<engine::NavMeshAgent>()->speed, 3.8f);
}

TEST(AIfollow, AClosedDoorBeforeAChaserThatDoesNotSeeThePlayerOpensAfterThreeSeconds) {
    ChaserWorld w(R"(, { "name": "Door", "tag": "doorClosed", "position": [0, 1, 2], "components": [
          { "type": "BoxCollider", "size": [2, 2, 0.1] },
          { "type": "Animation", "playAutomatically": false, "clips": ["InnerdoorOpen"] } ] })");
    auto& c = w.chaser();
    auto door = w.find("Door")->get<engine::Animation>();
    w.runFrames(1);
    auto agent = w.find("Chaser")->get<engine::NavMeshAgent>();
    agent->speed = 0;
    c.timerOnOff = false;  // no waypoint wait to change the speed
    w.find("Chaser")->transform().setPosition({0, 0, 0});
    w.runSeconds(2.9);
    EXPECT_FALSE(door->isPlaying("InnerdoorOpen"));
    w.runSeconds(0.2);
    EXPECT_TRUE(door->isPlaying("InnerdoorOpen"));
    EXPECT_GT(c.seeClosedDoorTimer, 2.5f) << "set again while patrolling";
}

TEST(AIfollow, TheTeleportsMoveOnlyAChaserThatDoesNotSeeThePlayer) {
    for (const char* kind : {"MomTeleport", "TeleportMonster"}) {
        const std::string field = std::string(kind) == "MomTeleport" ? "mom" : "monster";
        for (bool sees : {false, true}) {
            ChaserWorld w(std::string(R"(, { "name": "Point", "position": [20, 0, 20] },
              { "name": "Teleport", "position": [0, 1, -20], "components": [
                  { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                  { "type": ")") +
                          kind + R"(", ")" + field + R"(": "@Chaser", "teleportPoint": "@Point" } ] })");
            w.runFrames(1);
            w.chaser().seePlayer = sees;
            w.chaser().setEnabled(false);  // holds it where it is
            moveTo(w, "Player", {0, 0, -20});
            const Vec3 at = w.find("Chaser")->transform().position();
            EXPECT_EQ(at.x > 19, !sees) << kind << (sees ? " seen" : " unseen");
        }
    }
}

TEST(AIfollow, TheArrivalCueComesOnlyAtAWaypointItWalkedTo) {
    const auto cues = [](const fixture::World& w) {
        size_t n = 0;
        for (const auto& e : w.engine.trace().of("debug")) n += e.detail == "15";
        return n;
    };
    {
        // From the middle of the yard to the row of waypoints 15 m north.
        ChaserWorld w;
        w.runSeconds(8);
        EXPECT_EQ(cues(w), 1u) << "once, on coming within 3 m of the first";
    }
    // Every waypoint within a metre of where it starts: it never walks off one, so there is no
    // arrival to cue however long it stands its waits out.
    ChaserWorld w;
    for (int k = 1; k <= 19; ++k)
        w.find("Nav" + std::to_string(k))
            ->transform()
            .setPosition(Vec3(0.05f * static_cast<float>(k), 0, 0.5f));
    w.runSeconds(25);
    EXPECT_EQ(cues(w), 0u);
}

}  // namespace
