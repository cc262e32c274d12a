// The old woman at doors: her three door rays, the closed door she opens after standing 2 s, the
// locked door she rattles, forces and gives up on, the hiding places she opens while following,
// and the free way once the doors are behind her.
#include <gtest/gtest.h>

#include <string>

#include "HunterScene.h"
#include "engine/animation/Animation.h"
#include "engine/content/Json.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/house/OpenCloseDoors.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Fixture.h"

using engine::Json;
using hunters_test::HunterSetup;

namespace {

constexpr const char* kHunterDoorsAssets = R"({ "clips": {
    "idle": { "length": 2.0, "wrap": "loop" },
    "Walk": { "length": 1.0, "wrap": "loop" },
    "Look": { "length": 3.0, "wrap": "loop" },
    "HouseDoorOpen": { "length": 1.0 },
    "HouseDoorClose": { "length": 1.0 },
    "HouseDoorLocked": { "length": 0.5 },
    "openGardedoor": { "length": 0.5 },
    "luckaLopen": { "length": 0.5 }
}, "sounds": { "doorOpen": {"length": 0.8}, "doorClose": {"length": 0.8}, "doorRattle": {"length": 0.4},
               "doorUnlock": {"length": 1.0} } })";

struct Door {
    std::string name = "Door";
    std::string tag = "innerdoorclosed";
    engine::Vec3 at{0, 0, 5};  // the middle of the leaf, on the floor
    bool watched = false;      // carries the house door's watcher
    bool obstacle = false;     // holds her out as she walks (a watched door has one too)
    bool walls = false;        // the door stands in a wall, so that she cannot go round it
};

// The leaf is 1.9 wide, hinged at its left edge. Its clips do not swing it: a locked door stays
// in front of her however often she forces it, and an opened one carves where it stands.
Json doorObject(const Door& d) {
    Json components = Json::array(
        {{{"type", "Animation"},
          {"playAutomatically", false},
          {"clips", {"HouseDoorOpen", "HouseDoorClose", "HouseDoorLocked", "openGardedoor", "luckaLopen"}}},
         {{"type", "BoxCollider"}, {"center", {0.95, 1, 0}}, {"size", {1.9, 2, 0.1}}}});
    // A little thicker than the leaf, so that she stands clear of it with her rays outside it.
    if (d.watched || d.obstacle)
        components.push_back({{"type", "NavMeshObstacle"},
                              {"shape", "box"},
                              {"center", {0.95, 1, 0}},
                              {"size", {1.9, 2, 0.3}}});
    if (d.watched) {
        components.push_back({{"type", "AudioSource"}, {"playOnAwake", false}});
        components.push_back({{"type", "OpenCloseDoors"},
                              {"Innerdoor", "@" + d.name + "#NavMeshObstacle"},
                              {"doorOpen", "doorOpen"},
                              {"doorClose", "doorClose"},
                              {"doorLockedLjud", "doorRattle"},
                              {"doorUnLockedLjud", "doorUnlock"}});
    }
    return {{"name", d.name},
            {"tag", d.tag},
            {"position", {d.at.x - 0.95f, d.at.y, d.at.z}},
            {"components", components}};
}

struct DoorWorld {
    fixture::World w;
    engine::Ref<EnemyAIHexina> her;
    engine::Ref<engine::GameObject> door;

    DoorWorld(const HunterSetup& o, const Door& d) {
        for (const auto& [path, text] : hunters_test::kFiles) w.put(path, text);
        // The hunter's own clips and sounds, and the doors'.
        Json assets = Json::parse(hunters_test::kAssets);
        const Json doors = Json::parse(kHunterDoorsAssets);
        for (const auto& [section, entries] : doors.items())
            for (const auto& [name, entry] : entries.items()) assets[section][name] = entry;
        w.put("assets.json", assets.dump());
        Json scene = Json::parse(hunters_test::hunterScene(o));
        scene["objects"].push_back(doorObject(d));
        if (d.walls)
            for (const float x : {-5.5f, 5.5f})
                scene["objects"].push_back(
                    {{"name", "Wall"},
                     {"static", true},
                     {"position", {d.at.x + x, 1.5, d.at.z}},
                     {"components", {{{"type", "BoxCollider"}, {"size", {9, 3, 0.2}}}}}});
        w.load(scene.dump());
        her = w.find("Hexina")->get<EnemyAIHexina>();
        door = w.find(d.name);
    }
    bool doorPlaying(const char* clip) const { return door->get<engine::Animation>()->isPlaying(clip); }
    // Puts the player with his feet at `feet`; she follows him there once she goes after him.
    void playerAt(const engine::Vec3& feet) {
        w.find("Player")->transform().setPosition(feet + engine::Vec3(0, 1, 0));
        w.find("Main Camera")->transform().setPosition(feet + engine::Vec3(0, 1.6f, 0));
    }
    float agentSpeed() const { return her->navComponent->speed; }
    // Steps until she has had the door in front of her for `seconds` (by her own door timer).
    bool runUntilDoorTimer(float seconds, float limit = 20.0f) {
        for (float t = 0; t < limit; t += 1.0f / 60.0f) {
            if (her->seeClosedDoorTimer >= seconds) return true;
            w.runFrames(1);
        }
        return false;
    }
};

// She walks from the origin toward her waypoint 12 ahead; the door stands in between.
HunterSetup walkingThrough() {
    HunterSetup o;
    o.number = 5;  // waypoint 3
    o.waypoints[2] = engine::Vec3(0, 0, 12);
    return o;
}

// She stands at her waypoint, at the origin, looking along +z.
HunterSetup standingAtWaypoint() {
    HunterSetup o;
    o.number = 5;
    o.waypoints[2] = engine::Vec3(0, 0, 0);
    return o;
}

}  // namespace

TEST(HexinaDoors, SheStandsBeforeAClosedDoorOpensItAfterTwoSecondsAndWalksOn) {
    DoorWorld d(walkingThrough(), {.watched = true});
    ASSERT_TRUE(d.runUntilDoorTimer(0.1f));
    EXPECT_TRUE(d.her->hexinaSeeDoor);
    EXPECT_FALSE(d.her->hexinaNOTSeeDoor);
    EXPECT_EQ(d.agentSpeed(), 0.0f);
    d.w.runSeconds(1.0);
    EXPECT_FALSE(d.her->HexinaMoving) << "standing at the door";
    EXPECT_EQ(d.door->tag, "innerdoorclosed");

    ASSERT_TRUE(d.runUntilDoorTimer(1.95f));
    EXPECT_FALSE(d.doorPlaying("HouseDoorOpen"));
    d.w.runSeconds(0.1);
    EXPECT_TRUE(d.doorPlaying("HouseDoorOpen"));
    EXPECT_EQ(d.her->seeClosedDoorTimer, 0.0f);
    d.w.runSeconds(1.0);
    EXPECT_EQ(d.door->tag, "innerdooropen");
    EXPECT_FALSE(d.her->hexinaSeeDoor);
    EXPECT_EQ(d.agentSpeed(), 3.0f) << "her walk again";

    d.w.runSeconds(6.0);
    const auto at = d.w.find("Hexina")->transform().position();
    EXPECT_GT(at.z, 9.0f) << "through the doorway";
    EXPECT_TRUE(d.w.logs().empty()) << d.w.logs().front();
}

TEST(HexinaDoors, SheRattlesALockedDoorForcesItFromFourSecondsAndGivesUpAtTen) {
    HunterSetup o = walkingThrough();
    // No watcher: it stays locked however it is worked.
    DoorWorld d(o, {.tag = "innerdoorlocked", .obstacle = true, .walls = true});
    ASSERT_TRUE(d.runUntilDoorTimer(0.05f));
    EXPECT_TRUE(d.her->hexinaSeeLockedDoor);
    EXPECT_FALSE(d.her->hexinaSeeDoor);
    EXPECT_TRUE(d.doorPlaying("HouseDoorLocked"));
    ASSERT_TRUE(d.runUntilDoorTimer(1.5f));
    EXPECT_TRUE(d.doorPlaying("HouseDoorLocked")) << "rattled in every step";
    EXPECT_EQ(d.agentSpeed(), 0.0f);

    // The last rattle, started at two seconds, has played out half a second later.
    ASSERT_TRUE(d.runUntilDoorTimer(2.6f));
    EXPECT_FALSE(d.doorPlaying("HouseDoorLocked")) << "silent between two and four seconds";
    ASSERT_TRUE(d.runUntilDoorTimer(3.9f));
    EXPECT_FALSE(d.doorPlaying("HouseDoorLocked"));
    EXPECT_FALSE(d.doorPlaying("HouseDoorOpen"));
    ASSERT_TRUE(d.runUntilDoorTimer(4.1f));
    EXPECT_TRUE(d.doorPlaying("HouseDoorOpen"));

    ASSERT_TRUE(d.runUntilDoorTimer(9.9f));
    EXPECT_TRUE(d.her->hexinaSeeLockedDoor);
    // A noise heard just before she gives up is forgotten with the door. Pending from the start of
    // the forcing, it would set her follow speed whenever her rays slipped off the leaf she pushes
    // at, and she would drift off the door before ten seconds.
    d.her->hexinaHearObject = true;
    for (int i = 0; i < 12 && d.her->hexinaSeeLockedDoor; ++i) d.w.runFrames(1);
    EXPECT_FALSE(d.her->hexinaSeeLockedDoor) << "given up";
    EXPECT_TRUE(d.her->stopSeeLockedDoor);
    EXPECT_EQ(d.her->seeClosedDoorTimer, 0.0f);
    EXPECT_FALSE(d.her->hexinaHearObject);
    d.w.runSeconds(0.6);
    EXPECT_FALSE(d.her->stopSeeLockedDoor);
}

TEST(HexinaDoors, TheLockedDoorResetClearsTheGiveUpHalfASecondLater) {
    DoorWorld d(standingAtWaypoint(), {.tag = "innerdoorlocked", .at = {0, 0, 2}});
    d.w.engine.settings().setInt("DifficultyData", 4);  // no door stage to clear it first
    d.w.runFrames(1);
    d.her->stopSeeLockedDoor = true;
    d.her->startRoutine(d.her->resetLockedDoorSee());
    d.w.runSeconds(0.45);
    EXPECT_TRUE(d.her->stopSeeLockedDoor);
    d.w.runSeconds(0.1);
    EXPECT_FALSE(d.her->stopSeeLockedDoor);
}

TEST(HexinaDoors, TheCellarAndShedDoorsAreLeftAlone) {
    for (const char* name : {"CellarDoor", "ShedDoorHolder"}) {
        SCOPED_TRACE(name);
        DoorWorld d(walkingThrough(), {.name = name, .tag = "innerdoorlocked"});
        for (int i = 0; i < 150; ++i) {
            d.w.runFrames(1);
            ASSERT_GT(d.agentSpeed(), 0.0f) << "she does not stop";
        }
        EXPECT_FALSE(d.her->hexinaSeeLockedDoor);
        EXPECT_EQ(d.her->seeClosedDoorTimer, 0.0f);
        EXPECT_FALSE(d.doorPlaying("HouseDoorLocked"));
        EXPECT_FALSE(d.doorPlaying("HouseDoorOpen"));
    }
}

TEST(HexinaDoors, SeeingThePlayerSheWalksOnButTheDoorTimerStillOpensTheDoor) {
    DoorWorld d(walkingThrough(), {.at = {0, 0, 7}});
    d.w.runFrames(1);  // her start-up sets the follow speed by difficulty
    // Slow enough to keep the door in front of her for two seconds, and not her walk.
    d.her->hexinasFollowSpeed = 1;
    // He is seen through the doorway beyond the door, and she goes after him.
    d.playerAt({0, 0, 20});
    d.her->seePlayer = true;
    ASSERT_TRUE(d.runUntilDoorTimer(0.5f));
    EXPECT_TRUE(d.her->hexinaIsFollow);
    EXPECT_TRUE(d.her->hexinaSeeDoor);
    EXPECT_TRUE(d.her->HexinaMoving);
    EXPECT_EQ(d.agentSpeed(), 1.0f) << "her follow speed, kept at the door";
    ASSERT_TRUE(d.runUntilDoorTimer(1.95f));
    d.w.runSeconds(0.1);
    EXPECT_TRUE(d.doorPlaying("HouseDoorOpen"));
}

TEST(HexinaDoors, ThreeRaysOfThreeMetresFindTheDoor) {
    struct Case {
        engine::Vec3 at;
        bool seen;
    };
    const Case cases[] = {
        {{0, 0, 3}, true},       {{0, 0, 3.9f}, false},     // straight ahead, within and beyond reach
        {{1.6f, 0, 2.1f}, true}, {{-1.6f, 0, 2.1f}, true},  // half right and half left
        {{0, 0, -2}, false},     {{3, 0, 0.5f}, false},     // behind her and beside her
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.z));
        DoorWorld d(standingAtWaypoint(), {.at = c.at});
        d.door->get<engine::BoxCollider>()->size = engine::Vec3(0.6f, 2, 0.6f);
        d.door->get<engine::BoxCollider>()->center = engine::Vec3(0.95f, 1, 0);
        d.w.runSeconds(0.2);
        EXPECT_EQ(d.her->hexinaSeeDoor, c.seen);
        EXPECT_EQ(d.her->hexinaNOTSeeDoor, !c.seen);
    }
}

struct HidingCase {
    const char* tag;
    const char* clip;
    bool following;
    bool hiding;
    bool opens;
};

TEST(HexinaDoors, SheOpensAWardrobeOrHatchOnlyWhileFollowingAPlayerWhoHides) {
    const HidingCase cases[] = {
        {"gardeclosed", "openGardedoor", true, true, true},
        {"luckalclosed", "luckaLopen", true, true, true},
        {"gardeclosed", "openGardedoor", true, false, false},
        {"gardeclosed", "openGardedoor", false, true, false},
        {"luckalclosed", "luckaLopen", false, false, false},
    };
    for (const HidingCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.following ? " following" : "") + (c.hiding ? " hiding" : ""));
        DoorWorld d(standingAtWaypoint(), {.tag = c.tag, .at = {0, 0, 2}});
        d.playerAt({0, 0, 2.5f});  // inside, just behind the door she faces
        d.her->hexinaIsFollow = c.following;
        d.her->playerHiding = c.hiding;
        d.w.runSeconds(1.0);
        EXPECT_TRUE(d.her->hexinaSeeDoor);
        EXPECT_EQ(d.her->seePlayerTimer, c.following) << "the lost-sight countdown runs";
        EXPECT_EQ(d.agentSpeed() == 0.0f, c.opens) << "she stands at it before she opens it";
        EXPECT_FALSE(d.doorPlaying(c.clip));
        d.w.runSeconds(1.1);
        EXPECT_EQ(d.doorPlaying(c.clip), c.opens);
        if (c.opens) {
            EXPECT_LT(d.her->seeClosedDoorTimer, 0.2f);
        }
    }
}

TEST(HexinaDoors, FollowingAPlayerInSightAtAWardrobeKeepsTheSightTimersAtZero) {
    DoorWorld d(standingAtWaypoint(), {.tag = "gardeclosed", .at = {0, 0, 2}});
    d.her->hexinaIsFollow = true;
    d.her->playerHiding = true;
    d.her->seePlayer = true;
    d.her->timerSee = 3;
    d.her->seePlayerTimer = true;
    d.w.runSeconds(3.0);
    EXPECT_EQ(d.her->timerSee, 0.0f);
    EXPECT_FALSE(d.her->seePlayerTimer);
    EXPECT_EQ(d.her->safeTimer, 0.0f);
    EXPECT_FALSE(d.doorPlaying("openGardedoor"));
}

TEST(HexinaDoors, PastTheDoorsTheWalkIsSetBackOncePerStretch) {
    struct Case {
        const char* what;
        bool following;
        bool standing;  // following at a speed of 0
    };
    const Case cases[] = {{"walking, at her waypoint", false, true},
                          {"following", true, false},
                          {"following, standing", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DoorWorld d(standingAtWaypoint(), {.tag = "Untagged", .at = {0, 0, 2}});
        d.playerAt({0, 0, 20});  // beyond the object, so that going after him keeps it before her
        d.w.runFrames(2);
        if (c.following) {
            if (c.standing) d.her->hexinasFollowSpeed = 0;
            // She goes after him, and he slips under a bed out of her sight far from her: she
            // follows on without the follow refresh of every step, which sets the same speeds.
            d.her->seePlayer = true;
            d.w.runSeconds(0.1);
            d.her->seePlayer = false;
            d.her->playerHidingUnderBed = true;
            d.her->hidingUnderBed2 = true;
            ASSERT_TRUE(d.her->hexinaIsFollow);
            ASSERT_EQ(d.her->HexinaMoving, !c.standing);
        }
        d.her->hexinaNOTSeeDoor = false;
        d.her->hexinaSeeDoor = true;
        d.her->stopSeeLockedDoor = true;
        d.w.runFrames(2);
        EXPECT_TRUE(d.her->hexinaNOTSeeDoor);
        EXPECT_FALSE(d.her->hexinaSeeDoor);
        EXPECT_FALSE(d.her->stopSeeLockedDoor);
        EXPECT_EQ(d.agentSpeed(), c.following ? d.her->hexinasFollowSpeed : d.her->walkSpeed);
        auto& anim = *d.w.find("HexinaModel")->get<engine::Animation>();
        EXPECT_EQ(anim.state("Walk").speed,
                  c.following ? d.her->hexinasAnimFollowSpeed : d.her->walkAnimSpeed);
        EXPECT_EQ(anim.isPlaying("Walk"), c.following) << "standing, only following walks";
        d.her->navComponent->speed = 0.5f;
        d.her->stopSeeLockedDoor = true;
        d.w.runFrames(5);
        EXPECT_EQ(d.agentSpeed(), 0.5f) << "once";
        EXPECT_TRUE(d.her->stopSeeLockedDoor) << "once";
    }
}

TEST(HexinaDoors, NoRayIsCastInPracticeWithTheOldManAloneOrWhileAnotherHasThePlayer) {
    struct Case {
        const char* what;
        int difficulty;
        int hunters;
        bool granpaGetPlayer;
        bool monsterGetPlayer;
        bool rays;
    };
    const Case cases[] = {{"both playing", 1, 0, false, false, true},
                          {"practice", 4, 0, false, false, false},
                          {"old man alone", 1, 2, false, false, false},
                          {"the old man has him", 1, 0, true, false, false},
                          {"the moat monster has him", 1, 0, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DoorWorld d(standingAtWaypoint(), {.at = {0, 0, 2}});
        d.w.engine.settings().setInt("DifficultyData", c.difficulty);
        d.w.engine.settings().setInt("hexinagrampsboth", c.hunters);
        d.her->granpaGetPlayer = c.granpaGetPlayer;
        d.her->monsterGetPlayer = c.monsterGetPlayer;
        d.her->hexinaSeeDoor = false;
        d.her->hexinaNOTSeeDoor = true;
        d.w.runSeconds(0.5);
        EXPECT_EQ(d.her->hexinaSeeDoor, c.rays);
        EXPECT_EQ(d.her->hexinaNOTSeeDoor, !c.rays);
        EXPECT_EQ(d.her->seeClosedDoorTimer > 0.0f, c.rays);
    }
}

TEST(HexinaDoors, KnockedOutSheLeavesTheDoorAlone) {
    DoorWorld d(standingAtWaypoint(), {.at = {0, 0, 2}});
    d.w.runFrames(1);  // her start-up clears the flag
    d.her->seeClosedDoorTimer = 0;
    d.her->hexinaSeeDoor = false;
    d.her->hitByGun = true;
    d.w.runSeconds(3.0);
    EXPECT_EQ(d.her->seeClosedDoorTimer, 0.0f);
    EXPECT_FALSE(d.her->hexinaSeeDoor);
    EXPECT_FALSE(d.doorPlaying("HouseDoorOpen"));
}

TEST(HexinaDoors, AGivenUpLockedDoorIsIgnoredRatherThanPassedBy) {
    DoorWorld d(standingAtWaypoint(), {.tag = "innerdoorlocked", .at = {0, 0, 2}});
    d.w.runFrames(1);
    d.her->stopSeeLockedDoor = true;
    d.her->hexinaSeeLockedDoor = false;
    d.her->hexinaNOTSeeDoor = false;
    d.her->seeClosedDoorTimer = 0;
    d.w.runSeconds(0.3);
    EXPECT_TRUE(d.her->stopSeeLockedDoor) << "no free-way reset in front of it";
    EXPECT_FALSE(d.her->hexinaNOTSeeDoor);
    EXPECT_FALSE(d.her->hexinaSeeLockedDoor);
    EXPECT_EQ(d.her->seeClosedDoorTimer, 0.0f);
    EXPECT_FALSE(d.doorPlaying("HouseDoorLocked"));
}
