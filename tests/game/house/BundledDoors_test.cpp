// The doors as the bundled game scene sets them up: the old woman meets them on her rounds, and the
// player works them with the open-door button.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/Navigation.h"
#include "game/days/StartNewDay.h"
#include "game/house/OpenCloseDoors.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/player/CameraFollowExample.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledWorld : fixture::World {
    // Without the day flow the hunters are out from the start rather than kept in until the first
    // morning.
    // With the day flow he stands in the first morning, with his controls: before it the door
    // system's canvas is off with the rest of them.
    explicit BundledWorld(bool dayFlow = true) {
        if (dayFlow) fixture::practiceWithoutIntro(*this);
        loaded = fixture::loadBundled(*this, "Scene");
        if (loaded && !dayFlow) find("GameController")->get<StartNewDay>()->setEnabled(false);
        runFrames(1);  // the player is placed at his spawn point
        if (loaded && dayFlow) runSeconds(16.5);
    }
    // The player stands at `at` looking along `yaw` (degrees; -90 is west, toward the wall).
    void playerLooks(const engine::Vec3& at, float yaw = -90.0f) {
        auto player = find("Player");
        player->transform().setPosition(at);
        player->transform().setRotation(engine::math::euler(engine::Vec3(0, yaw, 0)));
        runFrames(2);
    }
    size_t sounds(const char* clip) const { return engine.trace().of("sound", clip).size(); }
    bool loaded = false;
};

TEST(BundledDoors, EveryDoorCarriesTheClipsItsTagsAskFor) {
    BundledWorld w;
    ASSERT_TRUE(w.loaded);
    struct Door {
        const char* name;
        const char* tag;
        std::vector<const char*> clips;
    };
    const Door doors[] = {
        {"HouseDoor1", "innerdoorclosed", {"HouseDoorOpen", "HouseDoorClose", "HouseDoorLocked"}},
        {"HouseDoor2", "innerdoorlocked", {"HouseDoorOpen", "HouseDoorClose", "HouseDoorLocked"}},
        {"WardrobeDoor", "gardeclosed", {"openGardedoor", "closeGardedoor"}},
        {"TopDrawer", "drawerInne", {"lodaUt", "lodaIn"}},
        {"HatchL", "luckalclosed", {"luckaLopen", "luckaLclose"}},
        {"TrainDoor3", "traindoorclosed", {"TrainDoorOpen", "TrainDoorClose"}},
        {"TrainDoors1", "Untagged", {"TrainPairOpen", "TrainPairClose"}},
        {"TrainDoors2", "Untagged", {"TrainPairOpen2", "TrainPairClose2"}},
    };
    for (const Door& d : doors) {
        SCOPED_TRACE(d.name);
        auto door = w.find(d.name);
        ASSERT_TRUE(door);
        EXPECT_EQ(door->tag, d.tag);
        for (const char* clip : d.clips) EXPECT_TRUE(door->get<engine::Animation>()->findState(clip)) << clip;
    }
    EXPECT_TRUE(w.find("Padlock")) << "the locked door shows its padlock";
    EXPECT_EQ(w.find("TrainDoorButton1")->tag, "trainpairclosed");
    EXPECT_EQ(w.find("TrainDoorButton2")->tag, "trainpairclosed2");
}

TEST(BundledDoors, TheDrawerTheWardrobeAndTheHatchOpenWithTheOpenDoorButton) {
    struct Case {
        const char* door;
        engine::Vec3 at;
        float yaw;
        float pitchDown;  // degrees
        const char* openTag;
        const char* closedTag;
        const char* closeClip;
        const char* openSound;
        const char* closeSound;
    };
    const Case cases[] = {
        {"TopDrawer", {1.8f, 1.4f, 12}, 90, 28, "drawerUte", "drawerInne", "lodaIn", "drawerOut", "drawerIn"},
        {"WardrobeDoor",
         {-15.5f, 1.4f, 11.5f},
         -90,
         25,
         "gardeopen",
         "gardeclosed",
         "closeGardedoor",
         "wardrobeOpen",
         "wardrobeClose"},
        {"HatchL",
         {3, 1.4f, 15},
         90,
         0,
         "luckalopen",
         "luckalclosed",
         "luckaLclose",
         "hatchOpen",
         "hatchClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        BundledWorld w;
        ASSERT_TRUE(w.loaded);
        auto door = w.find(c.door);
        w.engine.findObjectOfType<CameraFollowExample>()->rotationx = -c.pitchDown;
        w.playerLooks(c.at, c.yaw);
        ASSERT_TRUE(w.find("DoorCanvas/OpenDoorButton")) << "offered at the door";
        ASSERT_FALSE(engine::startInputScript(w.engine, "0 press DoorCanvas/OpenDoorButton\n"));
        w.runSeconds(0.2);
        EXPECT_EQ(door->tag, "Untagged");
        EXPECT_EQ(w.sounds(c.openSound), 1u);
        w.runSeconds(0.6);
        EXPECT_EQ(door->tag, c.openTag);
        // The open leaf may have swung out of view: the day reset's way of closing.
        door->get<engine::Animation>()->play(c.closeClip);
        w.runSeconds(1);
        EXPECT_EQ(door->tag, c.closedTag);
        EXPECT_EQ(w.sounds(c.closeSound), 1u);
        fixture::expectNoLogs(w);
    }
}

TEST(BundledDoors, TheDoorwaysLieOnTheNavMeshAndTheWallBesideThemDoesNot) {
    BundledWorld w;
    ASSERT_TRUE(w.loaded);
    for (const float z : {8.0f, 15.0f})
        for (const float x : {-11.5f, -13.5f})
            EXPECT_TRUE(engine::samplePosition({x, 0, z}, 0.3f)) << x << ", " << z;
    EXPECT_FALSE(engine::samplePosition({-12.5f, 0, 11.5f}, 0.3f)) << "inside the wall";
}

TEST(BundledDoors, TheOldWomanOpensTheClosedDoorOnHerWayWestAndWalksThrough) {
    BundledWorld w(false);
    ASSERT_TRUE(w.loaded);
    auto hunter = w.find("Hexina");
    ASSERT_TRUE(hunter);
    auto her = hunter->get<EnemyAIHexina>();
    hunter->transform().setPosition({-9, 0, 8});
    her->number = 7;  // waypoint 4, across the wall
    her->newNav();
    ASSERT_EQ(her->target->name, "hexinaNav4");

    auto door = w.find("HouseDoor1");
    bool stood = false;
    for (int i = 0; i < 60 * 4 && door->tag == "innerdoorclosed"; ++i) {
        w.runFrames(1);
        stood = stood || (her->hexinaSeeDoor && her->navComponent->speed == 0.0f);
    }
    EXPECT_TRUE(stood) << "she stood before the door";
    EXPECT_EQ(door->tag, "Untagged");
    EXPECT_EQ(w.sounds("doorOpen"), 1u);
    // She may set out again from the waypoint before the ten seconds are up: how far west she got
    // is what shows she went through.
    float westmost = hunter->transform().position().x;
    for (int i = 0; i < 60 * 10; ++i) {
        w.runFrames(1);
        westmost = std::min(westmost, hunter->transform().position().x);
    }
    EXPECT_EQ(door->tag, "innerdooropen");
    EXPECT_LT(westmost, -14.0f) << "through the doorway";
    fixture::expectNoLogs(w);
}

TEST(BundledDoors, ThePlayerOpensAndClosesADoorWithTheOpenDoorButton) {
    BundledWorld w;
    ASSERT_TRUE(w.loaded);
    w.playerLooks({-10, 1.4f, 8});
    auto button = w.find("DoorCanvas/OpenDoorButton");
    ASSERT_TRUE(button) << "offered at the door";
    ASSERT_FALSE(engine::startInputScript(w.engine, "0.1 press OpenDoorButton\n"));
    w.runSeconds(0.3);
    auto door = w.find("HouseDoor1");
    EXPECT_EQ(door->tag, "Untagged");
    EXPECT_EQ(w.sounds("doorOpen"), 1u);
    w.runSeconds(1.5);
    EXPECT_EQ(door->tag, "innerdooropen");

    // The press was kept, but the moving door matched nothing and dropped it.
    EXPECT_FALSE(w.find("DoorHolder")->get<OpenDoorsSystem>()->openTheDoor);
    w.playerLooks({-13.5f, 1.4f, 9.5f}, 180.0f);  // in the west room, at the leaf swung open
    ASSERT_TRUE(w.find("DoorCanvas/OpenDoorButton")) << "the open leaf is in view";
    ASSERT_FALSE(engine::startInputScript(w.engine, "0.1 press OpenDoorButton\n"));
    w.runSeconds(2);
    EXPECT_EQ(door->tag, "innerdoorclosed");
    EXPECT_EQ(w.sounds("doorClose"), 1u);
    fixture::expectNoLogs(w);
}

TEST(BundledDoors, TheLockedDoorAndItsPadlockRattle) {
    BundledWorld w;
    ASSERT_TRUE(w.loaded);
    w.playerLooks({-10, 1.4f, 14.6f});  // at the leaf
    ASSERT_TRUE(w.find("DoorCanvas/OpenDoorButton"));
    ASSERT_FALSE(engine::startInputScript(w.engine, "0.1 press OpenDoorButton\n"));
    w.runSeconds(1);
    EXPECT_EQ(w.sounds("doorLocked"), 1u);
    EXPECT_EQ(w.find("HouseDoor2")->tag, "innerdoorlocked");

    w.playerLooks({-10, 1.4f, 15.75f});  // at the padlock
    ASSERT_FALSE(engine::startInputScript(w.engine, "0.1 press OpenDoorButton\n"));
    w.runSeconds(1);
    EXPECT_EQ(w.sounds("doorLocked"), 2u);
    EXPECT_EQ(w.find("HouseDoor2")->tag, "innerdoorlocked");
    fixture::expectNoLogs(w);
}

}  // namespace
