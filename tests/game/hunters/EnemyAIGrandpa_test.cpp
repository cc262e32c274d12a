// The old man's brain as a scene sets it up: the hunters' shared blackboard and his own fields.
#include <gtest/gtest.h>

#include "game/hunters/EnemyAIGrandpa.h"
#include "support/Fixture.h"

namespace {

// Loads the brain disabled and checks its fields without stepping a frame, so what is read back is
// what the scene loader wrote. The seven numbers all differ, so a value that lands in the wrong
// field shows up.
TEST(EnemyAIGrandpa, HisSharedAndOwnFieldsLoadFromAScene) {
    fixture::World w;
    // A reference is written as "@" and an object name, or as "@" and a path of parents, as
    // granpaEye does. "target" and "nav4" name the same object on purpose: two fields may share
    // one waypoint.
    w.load(R"({ "objects": [
        { "name": "granpaNav1" }, { "name": "granpaNav2" }, { "name": "granpaNav3" },
        { "name": "granpaNav4" }, { "name": "granpaNav5" }, { "name": "granpaNav6" },
        { "name": "granpaNav7" }, { "name": "granpaNav8" }, { "name": "granpaNav9" },
        { "name": "Player" }, { "name": "PlayerSee" }, { "name": "Main Camera" },
        { "name": "GranpaParent", "children": [
            { "name": "Granpa", "children": [ { "name": "GranpaEye" } ], "components": [
                { "type": "EnemyAIGrandpa", "enabled": false,
                  "walkSpeed": 1.2, "speed": 2.5, "number": 17, "howLongFollow": 9,
                  "hexinasFollowSpeed": 3.1, "playerCaughtLastTime": true,
                  "waypointStart": false, "timer": 20, "waypointStop": true,
                  "monsterGetPlayer": true, "duskmaidGetPlayer": true, "playerHiding": true,
                  "playerHidingUnderBed": true, "hidingUnderBed2": true, "playerHaveTeddy": true,
                  "target": "@granpaNav4", "player": "@Player", "playerPos": "@Main Camera",
                  "granpaEye": "@GranpaParent/Granpa/GranpaEye", "hexinaGetPlayer": true,
                  "playerSeePoint": "@PlayerSee", "beforeShootTime": 0.9,
                  "nav1": "@granpaNav1", "nav2": "@granpaNav2", "nav3": "@granpaNav3",
                  "nav4": "@granpaNav4", "nav5": "@granpaNav5", "nav6": "@granpaNav6",
                  "nav7": "@granpaNav7", "nav8": "@granpaNav8", "nav9": "@granpaNav9" } ] } ] } ] })");
    const auto& him = *w.find("Granpa")->get<EnemyAIGrandpa>();
    EXPECT_FLOAT_EQ(him.walkSpeed, 1.2f);
    EXPECT_FLOAT_EQ(him.speed, 2.5f);
    EXPECT_FLOAT_EQ(him.number, 17.0f);
    EXPECT_FLOAT_EQ(him.howLongFollow, 9.0f);
    EXPECT_FLOAT_EQ(him.hexinasFollowSpeed, 3.1f);
    EXPECT_FLOAT_EQ(him.timer, 20.0f);
    EXPECT_FLOAT_EQ(him.beforeShootTime, 0.9f);
    EXPECT_TRUE(him.playerCaughtLastTime);
    // This is the one flag of the brain that the scene sets to false, so a loader that merely
    // turned listed flags on would fail here.
    EXPECT_FALSE(him.waypointStart);
    EXPECT_TRUE(him.waypointStop);
    EXPECT_TRUE(him.monsterGetPlayer);
    EXPECT_TRUE(him.duskmaidGetPlayer);
    EXPECT_TRUE(him.hexinaGetPlayer);
    EXPECT_TRUE(him.playerHiding);
    EXPECT_TRUE(him.playerHidingUnderBed);
    EXPECT_TRUE(him.hidingUnderBed2);
    EXPECT_TRUE(him.playerHaveTeddy);
    EXPECT_EQ(him.target->name, "granpaNav4");
    EXPECT_EQ(him.player->name, "Player");
    EXPECT_EQ(him.playerPos->name, "Main Camera");
    EXPECT_EQ(him.granpaEye->name, "GranpaEye");
    EXPECT_EQ(him.playerSeePoint->name, "PlayerSee");
    // Only the two ends are read through their fields; the loop below covers the ones between
    // through waypoint().
    EXPECT_EQ(him.nav1->name, "granpaNav1");
    EXPECT_EQ(him.nav9->name, "granpaNav9");
    // His nine waypoints are the ones the shared lottery picks from.
    for (int k = 1; k <= EnemyAIGrandpa::kWaypoints; ++k) {
        // ASSERT leaves the test on an empty waypoint, before the next line would dereference it.
        ASSERT_TRUE(him.waypoint(k)) << k;
        EXPECT_EQ(him.waypoint(k)->name, "granpaNav" + std::to_string(k));
    }
    // Waypoints count from 1, so 0 and 10 lie just outside both ends and must give an empty
    // reference.
    EXPECT_FALSE(him.waypoint(0));
    EXPECT_FALSE(him.waypoint(10));
}

}  // namespace
