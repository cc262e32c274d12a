// The house's furniture as a player uses it: he opens a wardrobe with the open-door button, steps in,
// pulls the door to behind him and is hidden from the hunters, opens it again from inside and steps
// out; he pulls the chest of drawers' drawer out and pushes it back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/items/InventorySystem.h"
#include "game/player/FPSControllerNEW.h"
#include "scenarios/BundledGame.h"
#include "scenarios/WayOut.h"

namespace {

using scenario::BundledGame;

constexpr const char* kDoorButton = "DoorCanvas/OpenDoorButton";

// Turns his view a little at a time until the open-door button offers `door` in its state `tag`
// and he faces along `facing` (on the ground; any way when it is zero), so that walking ahead takes
// him through it.
bool turnToTheDoor(BundledGame& g, const engine::Ref<engine::GameObject>& door, const char* tag,
                   const engine::Vec3& facing, int dx) {
    const auto ahead = [&] {
        engine::Vec3 f = g.find("Player/Head/Main Camera")->transform().forward();
        f.y = 0;
        return facing == engine::Vec3(0) || glm::dot(engine::math::normalized(f), facing) > 0.995f;
    };
    for (int i = 0; i < 240; ++i) {
        if (g.onScreen(kDoorButton) && door->tag == tag && ahead()) return true;
        g.input("swipe SwipeArea " + std::to_string(dx) + " 0 over 0.1", 0.2);
    }
    return false;
}

bool hidden(const BundledGame& g) {
    return g.find("HexinaParent/Hexina")->get<EnemyAIHexina>()->playerHiding &&
           g.find("GranpaParent/Granpa")->get<EnemyAIGrandpa>()->playerHiding;
}

struct Walk {
    const char* name;
    const char* door;                // the wardrobe's door
    std::vector<std::string> there;  // from the wake-up to in front of its door, facing it
    engine::Vec3 front;              // where that leaves him
    engine::Vec3 in;                 // the way in, out of it the other way
};

// From the wake-up to each wardrobe on foot: in, shut, open, out.
TEST(Furniture, HeStepsIntoEachWardrobeShutsItAndIsHidden) {
    // Each walk starts where the way out of the start room leaves him, facing south: "0 1" walks
    // south, "1 0" west, "-1 0" east, "0 -1" back north.
    const Walk walks[] = {
        // South past the east wall's window stretch, east onto the gravel, south down it and
        // across the south yard.
        {"the hiding grounds' wardrobe",
         "HidingWardrobe/HidingWardrobeDoor",
         {"joystick Joystick 0 1 for 0.73", "joystick Joystick -1 0 for 1.17",
          "joystick Joystick 0 1 for 4.75", "joystick Joystick -1 0 for 0.78"},
         {12, 0, -36.5f},
         {0, 0, -1}},
        // West, back north beside the loft to the west room's house door, through it, and up to
        // the wardrobe from the east.
        {"the west room's wardrobe",
         "Wardrobe/WardrobeDoor",
         {"joystick Joystick 1 0 for 0.83", "joystick Joystick 0 -1 for 2.9",
          "joystick Joystick 1 0 for 1.08", "open HouseDoor1", "joystick Joystick 0 1 for 0.8",
          "joystick Joystick 1 0 for 0.58"},
         {-16, 0, 11.5f},
         {-1, 0, 0}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        BundledGame g;
        ASSERT_TRUE(g.toFirstMorning());
        auto door = g.find(w.door);
        ASSERT_TRUE(door);
        ASSERT_TRUE(scenario::leaveTheStartRoom(g));
        for (const std::string& step : w.there) {
            if (step.rfind("open ", 0) == 0) {
                auto houseDoor = g.find(step.substr(5));
                ASSERT_TRUE(turnToTheDoor(g, houseDoor, "innerdoorclosed", {-1, 0, 0}, -10)) << step;
                g.input("press OpenDoorButton", 1.0);
                ASSERT_EQ(houseDoor->tag, "innerdooropen") << step;
                continue;
            }
            g.timed(step, 0.4);
        }
        const auto& at = g.find("Player")->transform().position();
        ASSERT_NEAR(at.x, w.front.x, 1.0f);
        ASSERT_NEAR(at.z, w.front.z, 1.0f);
        EXPECT_FALSE(hidden(g));

        ASSERT_TRUE(turnToTheDoor(g, door, "gardeclosed", w.in, 10))
            << "turning round never met the wardrobe";
        g.input("press OpenDoorButton", 1.0);
        EXPECT_EQ(door->tag, "gardeopen");
        g.input("joystick Joystick 0 1 for 0.9", 1.2);
        EXPECT_TRUE(hidden(g)) << "not hidden inside";

        // Turned round inside, he pulls the door to: it swings on its hinge across the way out.
        ASSERT_TRUE(turnToTheDoor(g, door, "gardeopen", engine::Vec3(0), 20))
            << "the open door is out of his reach inside";
        g.input("press OpenDoorButton", 1.0);
        EXPECT_EQ(door->tag, "gardeclosed");
        EXPECT_TRUE(hidden(g));

        ASSERT_TRUE(turnToTheDoor(g, door, "gardeclosed", -w.in, 10));
        g.input("press OpenDoorButton", 1.0);
        EXPECT_EQ(door->tag, "gardeopen");
        g.input("joystick Joystick 0 1 for 0.8", 1.0);
        EXPECT_FALSE(hidden(g)) << "still hidden out of it";
    }
}

// Across the floor to the chest of drawers by the east wall: he turns to it, looks down
// at its top drawer and pulls it out, then pushes it back in.
TEST(Furniture, HePullsTheChestsDrawerOutAndPushesItBack) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    auto drawer = g.find("ChestOfDrawers/TopDrawer");
    ASSERT_TRUE(drawer);
    // Out of the start room, west, back north beside the loft and past the key board, then east
    // along the room to the chest.
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    g.input("joystick Joystick 1 0 for 0.83", 1.2);
    g.input("joystick Joystick 0 -1 for 3.9", 4.3);
    g.input("joystick Joystick -1 0 for 1.37", 1.8);
    const auto& at = g.find("Player")->transform().position();
    ASSERT_NEAR(at.x, 3.0f, 0.5f);
    ASSERT_NEAR(at.z, 12.0f, 1.0f);
    // He turns east, then looks down a little at a time until the drawer is offered.
    for (int i = 0; i < 120; ++i) {
        engine::Vec3 f = g.find("Player/Head/Main Camera")->transform().forward();
        if (f.x > 0.97f * std::sqrt(f.x * f.x + f.z * f.z)) break;
        g.input("swipe SwipeArea 20 0 over 0.1", 0.2);
    }
    for (int i = 0; i < 40 && !g.onScreen(kDoorButton); ++i) g.input("swipe SwipeArea 0 -30 over 0.1", 0.2);
    ASSERT_TRUE(g.onScreen(kDoorButton)) << "looking down never met the drawer";
    EXPECT_EQ(drawer->tag, "drawerInne");
    g.input("press OpenDoorButton", 1.0);
    EXPECT_EQ(drawer->tag, "drawerUte") << "not pulled out";
    for (int i = 0; i < 20 && !(g.onScreen(kDoorButton) && drawer->tag == "drawerUte"); ++i)
        g.input("swipe SwipeArea 0 -20 over 0.1", 0.2);
    g.input("press OpenDoorButton", 1.0);
    EXPECT_EQ(drawer->tag, "drawerInne") << "not pushed back";
}

// Out of the start room a few steps west, he looks down at the vase standing on the floor ahead of
// him and takes it.
TEST(Furniture, HeTakesTheFloorVaseStanding) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    ASSERT_TRUE(g.find("Vase"));
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    g.input("joystick Joystick 1 0 for 0.67", 1.0);
    const auto& at = g.find("Player")->transform().position();
    ASSERT_NEAR(at.x, -4.0f, 0.5f);
    EXPECT_FALSE(g.find("Player")->get<FPSControllerNEW>()->playerCrouch);
    for (int i = 0; i < 40 && !g.onScreen("ItemCanvas/PickUpButton"); ++i)
        g.input("swipe SwipeArea 0 -20 over 0.1", 0.2);
    ASSERT_TRUE(g.onScreen("ItemCanvas/PickUpButton")) << "looking down never met the vase";
    EXPECT_TRUE(g.onScreen("ItemCanvas/Labels/vasText"));
    g.input("press PickUpButton", 0.5);
    EXPECT_TRUE(g.controller()->get<InventorySystem>()->handvas);
    EXPECT_FALSE(g.find("Vase")) << "still on the floor";
}

// Down the floor and across the south yard into the two-door wardrobe of the hiding grounds: its
// doors shut behind him and hold him to a crawl, its button lets him out at a run.
TEST(Furniture, TheTwoDoorWardrobeShutsHimInAndItsButtonLetsHimOut) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    auto left = g.find("Wardrobe2/GarderobV");
    auto right = g.find("Wardrobe2/GarderobH");
    ASSERT_TRUE(left && right);
    const char* button = "HidingCanvas/WardrobeDoorButton";
    ASSERT_TRUE(scenario::leaveTheStartRoom(g));
    EXPECT_FALSE(g.onScreen(button));
    // Facing south: a step east, clear of the jug's stand, down across the south yard, a step back
    // west before the wardrobe's open front, then straight down into it.
    g.input("joystick Joystick -1 0 for 0.47", 0.8);
    g.input("joystick Joystick 0 1 for 4.5", 4.9);
    g.input("joystick Joystick 1 0 for 0.13", 0.5);
    g.input("joystick Joystick 0 1 for 1.6", 2.0);
    auto controller = g.find("Player")->get<FPSControllerNEW>();
    EXPECT_EQ(left->tag, "garderobDoorV") << "the doors did not shut behind him";
    EXPECT_EQ(right->tag, "garderobDoorH");
    EXPECT_EQ(controller->forwardSpeed, 1.0f) << "not held to a crawl";
    ASSERT_TRUE(g.onScreen(button)) << "no way out offered";
    g.input("press WardrobeDoorButton", 0.5);
    EXPECT_EQ(left->tag, "Untagged");
    EXPECT_EQ(right->tag, "Untagged");
    EXPECT_EQ(controller->forwardSpeed, 8.0f) << "not let out at a run";
    EXPECT_FALSE(g.onScreen(button));
}

}  // namespace
