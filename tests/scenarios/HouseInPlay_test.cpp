// The bundled house as a player meets it, played through the on-screen controls only: what a
// standing player can reach and take, and the controls that show where they belong.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/items/InventorySystem.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/SettingsKeys.h"
#include "scenarios/BundledGame.h"
#include "support/Bundled.h"

namespace {

using engine::Vec3;
using scenario::BundledGame;

// Out of the walled room he wakes in, as a player gets out; played out until he stands south of its
// door, facing south. Where the lockpick on its shelf or the padlock is not offered yet, he looks
// up a little until it is.
void leaveTheStartRoomLookingUp(BundledGame& g) {
    const auto holdButtonUp = [&] {
        return g.find("Hud/LockpickButton/HoldButton")->get<engine::Image>()->enabled();
    };
    for (int i = 0; i < 20 && !g.onScreen("ItemCanvas/PickUpButton"); ++i)
        g.input("swipe SwipeArea 0 15 over 0.1", 0.2);
    g.input("press PickUpButton", 0.5);
    g.input("swipe SwipeArea 720 0 over 0.5", 0.8);
    for (int i = 0; i < 20 && !holdButtonUp(); ++i) g.input("swipe SwipeArea 0 15 over 0.1", 0.2);
    ASSERT_TRUE(holdButtonUp()) << "the padlock gives no hold";
    g.input("hold HoldButton for 10.5", 11.0);
    g.input("press DoorCanvas/OpenDoorButton", 1.4);
    g.input("joystick Joystick 0 1 for 0.6", 1.0);
    ASSERT_LT(g.find("Player")->transform().position().z, -3.0f) << "still in the room";
}

// From south of its door round the room's south-east corner to its east side: he stands at about
// (4.2, 0), facing north.
void roundToTheRoomsEastSide(BundledGame& g) {
    char lines[256];
    std::snprintf(lines, sizeof lines,
                  "%.3f swipe SwipeArea 720 0 over 0.5\n%.3f joystick Joystick 1 0 for 0.7\n"
                  "%.3f joystick Joystick 0 1 for 0.5867\n",
                  g.now() + 0.05, g.now() + 0.85, g.now() + 1.85);
    ASSERT_TRUE(g.script(lines));
    g.runSeconds(2.7);
}

// Out of the start room and round it, east across the gravel, then a few steps north to the
// slingshot lying on the ground ahead of him; he looks down by swiping, about 40 degrees at once
// and then a little at a time, until the pick-up button offers it, and takes it. On a later morning
// the ghost comes for him a few seconds into that look.
void takeTheSlingshotStanding(BundledGame& g) {
    leaveTheStartRoomLookingUp(g);
    roundToTheRoomsEastSide(g);
    g.input("joystick Joystick 1 0 for 1.04", 1.3);
    g.input("joystick Joystick 0 1 for 0.687", 1.0);
    const auto& at = g.find("Player")->transform().position();
    ASSERT_NEAR(at.x, 10.5f, 1.0f);
    ASSERT_LT(at.z, 5.5f);
    EXPECT_FALSE(g.find("Player")->get<FPSControllerNEW>()->playerCrouch);
    g.input("swipe SwipeArea 0 -320 over 0.4", 0.5);
    for (int i = 0; i < 40 && !g.onScreen("ItemCanvas/PickUpButton"); ++i)
        g.input("swipe SwipeArea 0 -15 over 0.1", 0.2);
    ASSERT_TRUE(g.onScreen("ItemCanvas/PickUpButton")) << "looking down never met the slingshot";
    g.input("press PickUpButton", 0.5);
    EXPECT_TRUE(g.controller()->get<InventorySystem>()->handslingshot);
    EXPECT_FALSE(g.find("Slingshot")) << "still lying on the ground";
}

TEST(HouseInPlay, AStandingPlayerTakesTheSlingshotOffTheGroundOnTheFirstMorning) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    takeTheSlingshotStanding(g);
}

// The day's end narrows his capsule; on the second morning he still takes it standing.
TEST(HouseInPlay, AStandingPlayerTakesTheSlingshotOffTheGroundOnTheSecondMorning) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    // The first day ends in the moat: set down on the gravel south of it, he walks in.
    g.find("Player")->transform().setPosition({45, 1.4f, 43});
    g.runSeconds(0.3);
    g.input("joystick Joystick 0 1 for 1.5", 0.5);
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 20.0)) << "no capture";
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 2; }, 40.0)) << "no second morning";
    g.runSeconds(0.5);
    EXPECT_NEAR(g.find("Player")->get<engine::CharacterController>()->radius, 0.2f, 1e-4f);
    takeTheSlingshotStanding(g);  // the first day ended before he took the lockpick
}

// He walks from the start room down past the house's south edge and across the south yard to the
// hiding grounds, then east to the backyard coffin: its hide button shows there and nowhere else.
TEST(HouseInPlay, TheBackyardCoffinsButtonShowsOnlyAtTheBackyardCoffin) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    const std::string button = "Hud/BedButtons/BackyardCoffinButton";
    EXPECT_FALSE(g.onScreen(button)) << "on screen in the start room";
    // A press from afar does nothing: the hidden button takes no press.
    g.input("press BackyardCoffinButton", 0.3);
    EXPECT_TRUE(g.find("Player"));
    EXPECT_NEAR(g.find("Player")->transform().position().z, 0.0f, 0.1f);

    leaveTheStartRoomLookingUp(g);
    roundToTheRoomsEastSide(g);
    g.input("joystick Joystick 1 0 for 0.4667", 0.8);
    bool shownOnTheWay = false;
    const auto watch = [&] { shownOnTheWay = shownOnTheWay || g.onScreen(button); };
    ASSERT_TRUE(g.input("joystick Joystick 0 -1 for 13.2", 14.0, watch));
    EXPECT_LT(g.find("Player")->transform().position().z, -50.5f) << "the way south is blocked";
    EXPECT_FALSE(shownOnTheWay);
    g.input("joystick Joystick 1 0 for 1.25", 1.7);
    const auto& at = g.find("Player")->transform().position();
    ASSERT_NEAR(at.x, 14.5f, 1.0f);
    EXPECT_TRUE(g.onScreen(button)) << "not shown at the coffin";

    g.input("press BackyardCoffinButton", 0.3);
    EXPECT_FALSE(g.find("Player")) << "he lies in the coffin";
    EXPECT_TRUE(g.onScreen(button)) << "the way out";
    g.input("press BackyardCoffinButton", 0.3);
    ASSERT_TRUE(g.find("Player"));
    EXPECT_TRUE(g.onScreen(button)) << "at the coffin's foot it still shows";

    g.input("joystick Joystick -1 0 for 1", 1.5);
    EXPECT_FALSE(g.onScreen(button)) << "still shown once he has walked away";
}

// He walks up the moat path and in from the moat's south edge: the monster surfaces out of his
// reach, rises, wades after him and only then takes him.
TEST(HouseInPlay, TheMoatMonsterRisesAndWadesAfterAPlayerWhoStepsInFromTheSouth) {
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    // Set down on the moat path, facing north: he walks up it (the monster surfaces with a splash),
    // east along the gravel south of the moat, and in.
    g.find("Player")->transform().setPosition({34, 1.4f, 36});
    g.runSeconds(0.3);
    auto monster = g.find("MoatMonster");
    ASSERT_TRUE(monster);
    g.input("joystick Joystick 0 1 for 1.2", 1.5);
    EXPECT_EQ(g.count("sound", "moatMonsterSplash"), 1u) << "it never surfaced";
    g.input("joystick Joystick 1 0 for 1.85", 2.3);
    EXPECT_EQ(g.count("sound", "moatMonsterRoar"), 0u) << "woken on the gravel";
    g.input("joystick Joystick 0 1 for 0.7", 0.1);
    ASSERT_TRUE(g.runUntil([&] { return g.count("sound", "moatMonsterRoar") > 0; }, 3.0)) << "it never woke";
    const Vec3 risen = monster->transform().position();
    EXPECT_EQ(g.count("capture"), 0u) << "seized on his first step in";
    EXPECT_GE(engine::math::distance(risen, g.find("Player")->transform().position()), 7.0f);
    ASSERT_TRUE(g.runUntil([&] { return g.count("capture") > 0; }, 15.0)) << "it never took him";
    EXPECT_EQ(g.engine.trace().of("capture").front().name, "monsterTakePlayer");
    EXPECT_TRUE(monster->get<MoatMonsterControls>()->huntingPlayer) << "it took him without rising";
    EXPECT_GT(engine::math::distance(monster->transform().position(), risen), 0.1f) << "it never waded";
}

// The old man alone, looking south at the dark corner: a player inside it is out of his sight 9 m
// off, though his full sight reaches four times as far, and in it again once he steps within the
// narrowed reach, still in the dark.
TEST(HouseInPlay, AHunterSeesAPlayerInTheDarkCornerOnlyWithinTheNarrowedSight) {
    BundledGame g;
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kDifficulty, 1);
    g.engine.settings().setInt(game::keys::kHunters, 2);
    ASSERT_TRUE(g.start("Scene"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    auto granpa = g.find("GranpaParent/Granpa");
    auto brain = granpa->get<EnemyAIGrandpa>();
    auto eye = g.find("GranpaParent/Granpa/GranpaModel/GranpaEye")->get<EnemyEyeGranpa>();
    // He walks into the corner's back half (x -10..-6, z -40..-36) from just north of it.
    g.find("Player")->transform().setPosition({-8, 1.4f, -35});
    g.runSeconds(0.2);
    g.input("joystick Joystick 0 -1 for 0.9", 1.0);
    ASSERT_LT(g.find("Player")->transform().position().z, -38.0f);
    ASSERT_TRUE(granpa->get<engine::NavMeshAgent>()->warp({-8, 0, -29.5f}));
    granpa->transform().setRotation(engine::math::euler({0.0f, 180.0f, 0.0f}));
    bool seen = false;
    const auto watch = [&] {
        seen = seen || brain->seePlayer;
        granpa->transform().setRotation(engine::math::euler({0.0f, 180.0f, 0.0f}));
    };
    g.runUntil([] { return false; }, 0.5, watch);
    EXPECT_EQ(eye->seeRange, 65.0f) << "the dark does not narrow his sight";
    EXPECT_FALSE(seen) << "seen in the dark from 9 m";
    // A step north, still in the dark, to within 8 m of his eye.
    g.input("joystick Joystick 0 1 for 0.3", 0.05);
    ASSERT_TRUE(g.runUntil([&] { return brain->seePlayer; }, 1.0, watch)) << "the dark corner blinds him";
    const Vec3 from = g.find("GranpaParent/Granpa/GranpaModel/GranpaEye")->transform().position();
    auto player = g.find("Player");
    const engine::Vec3 middle =
        player->transform().position() + player->get<engine::CharacterController>()->center.get();
    EXPECT_LE(engine::math::sqrMagnitude(middle - from), 65.0f);
    EXPECT_EQ(eye->seeRange, 65.0f) << "seen only once out of the dark";
}

// He walks from the start room south-west into the baby toy on its stand: he pushes it off onto its
// balcony patch and it calls the old woman to the spot.
TEST(HouseInPlay, ThePlayerBrushingPastTheBabyToyBringsItDownAndItCallsTheOldWoman) {
    // The old man plays, on his rounds out on the gravel; the old woman, unseen, keeps her own
    // rounds, which on this seed's first morning keep her out of the south half.
    BundledGame g(2);
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kDifficulty, 1);
    g.engine.settings().setInt(game::keys::kHunters, 2);
    ASSERT_TRUE(g.start("Scene"));
    ASSERT_TRUE(g.runUntil([&] { return g.mornings() == 1; }, 30.0));
    auto toy = g.find("BabyToy");
    ASSERT_TRUE(toy);
    const float shelf = toy->transform().position().y;
    leaveTheStartRoomLookingUp(g);
    // Facing south, his right is west.
    g.input("joystick Joystick 1 0 for 0.33", 0.5);
    g.runSeconds(1.0);
    EXPECT_EQ(toy->transform().position().y, shelf) << "it fell of itself";
    g.input("joystick Joystick 0 1 for 1.6", 1.8);
    ASSERT_TRUE(g.runUntil([&] { return static_cast<bool>(g.find("TempNavObjects(Clone)")); }, 3.0))
        << "no call for the old woman";
    EXPECT_LT(toy->transform().position().y, 0.5f);
    EXPECT_EQ(g.count("capture"), 0u);
}

// The controls that belong to one spot of the house: none is on screen on the first morning, each
// shows while the player stands at its spot and goes when he leaves it. The house coffin's and the
// turntable's are walked to in SpotButtons_test.cpp.
TEST(HouseInPlay, EachControlOfASpotShowsOnlyAtThatSpot) {
    const struct {
        const char* control;
        Vec3 spot;
    } cases[] = {
        {"Hud/BedButtons/BackyardCoffinButton", {14.5f, 1.4f, -51}},
        {"IronMaidenLever/SpakCollider/SpakButton", {-6.5f, -3.6f, -16.5f}},
        {"PlasmaCanvas/GasGauge", {28.6f, 1.4f, 6}},
        {"PlasmaCanvas/AmmoNumber", {28.6f, 1.4f, 6}},
        {"PlasmaCanvas/FillGasButton", {28.6f, 1.4f, 6}},
    };
    BundledGame g;
    ASSERT_TRUE(g.toFirstMorning());
    for (const auto& c : cases) EXPECT_FALSE(g.onScreen(c.control)) << c.control << " on the first morning";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        g.find("Player")->transform().setPosition(c.spot);
        g.runSeconds(0.2);
        EXPECT_TRUE(g.onScreen(c.control)) << "not at its spot";
        g.find("Player")->transform().setPosition({0, 1.4f, 0});
        g.runSeconds(0.2);
        EXPECT_FALSE(g.onScreen(c.control)) << "still shown away from its spot";
    }
}

}  // namespace
