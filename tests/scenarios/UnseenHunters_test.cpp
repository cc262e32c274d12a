// In practice the hunters walk on unseen and intangible: the old man following the player on the
// gravel neither pushes him nor stands in the way of his looks at the ground, and neither hunter,
// standing between him and a dropped key or a drawer, stands in the way of his take or his pull.
// Nothing of them comes into view, while their chase is still heard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/hunters/GranpaFootstep.h"
#include "game/items/InventorySystem.h"
#include "game/player/FPSControllerNEW.h"
#include "scenarios/BundledGame.h"
#include "scenarios/RouteScript.h"
#include "scenarios/Steer.h"
#include "support/Bundled.h"

namespace unseen {

// Out of the start room with the shed key, east onto the gravel, the key let go there; he looks
// down and backs away slowly south while the unseen old man, who follows him, walks up beside him.
const char* const kUnseenHuntersBackAway =
    "16.5 press ItemCanvas/PickUpButton\n"
    "17 swipe Canvas/SwipeArea 720 0 over 1\n"
    "18.5 hold Hud/LockpickButton/HoldButton for 11\n"
    "30 press DoorCanvas/OpenDoorButton\n"
    "31 joystick Canvas/JoystickParent/Joystick 0 1 for 0.5\n"
    "32 joystick Canvas/JoystickParent/Joystick -1 0 for 0.69\n"
    "33 swipe Canvas/SwipeArea 720 0 over 1\n"
    "34.5 joystick Canvas/JoystickParent/Joystick 0 1 for 1.4\n"
    "36.5 joystick Canvas/JoystickParent/Joystick -1 0 for 0.45\n"
    "37.5 joystick Canvas/JoystickParent/Joystick 0 0.3 for 0.45\n"
    "38.5 joystick Canvas/JoystickParent/Joystick -0.2 0 for 1.32\n"
    "40.2 press ItemCanvas/PickUpButton\n"
    "41 joystick Canvas/JoystickParent/Joystick 1 0 for 1.2\n"
    "42.5 joystick Canvas/JoystickParent/Joystick 0 -1 for 0.3\n"
    "43.5 press ItemCanvas/DropButtonHolder/DropButton\n"
    "44.5 swipe Canvas/SwipeArea 0 -400 over 1\n"
    "46 joystick Canvas/JoystickParent/Joystick 0 -0.1 for 5\n";

// Practice, the intro skipped and the ghost off, as README plays the practice routes.
void playInPractice(scenario::BundledGame& g) {
    g.engine.settings().setInt(game::keys::kDifficulty, game::keys::kDifficultyPractice);
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
}

// The take button's ray: from the view, 4.5 m, past everything but layer 8.
constexpr float kUnseenHuntersReach = 4.5f;
constexpr int kUnseenHuntersPickUpMask = ~(1 << 8);

TEST(UnseenHunters, InPracticeTheOldManBesideThePlayerNeitherStandsInHisLooksNorPushesHim) {
    scenario::BundledGame g;
    playInPractice(g);
    ASSERT_TRUE(g.script(kUnseenHuntersBackAway));
    ASSERT_TRUE(g.start("Scene"));
    g.runTo(46.0);
    ASSERT_TRUE(g.find("ShedKey(Clone)")) << "the key was not let go";

    auto him = g.at(scenario::kHim);
    auto view = g.find("Player/Head/Main Camera");
    auto player = g.find("Player");
    float nearest = 100.0f;
    std::string metHim;
    bool solid = false;
    g.runTo(51.0, [&] {
        const auto& t = view->transform();
        const auto hit = engine::physics::raycast(t.position(), t.forward(), kUnseenHuntersReach,
                                                  kUnseenHuntersPickUpMask);
        if (hit && hit->gameObject->path().rfind("GranpaParent/", 0) == 0 && metHim.empty())
            metHim = hit->gameObject->path() + " at " + std::to_string(g.now());
        const auto a = him->transform().position(), b = player->transform().position();
        nearest = std::min(nearest, std::hypot(a.x - b.x, a.z - b.z));
        for (const auto& c : him->getAll<engine::Collider>())
            solid = solid || (c->enabled() && !c->isTrigger);
    });
    EXPECT_LT(nearest, 2.0f) << "the old man never walked beside him";
    EXPECT_EQ(metHim, "") << "the take button's ray met the unseen old man";
    EXPECT_FALSE(solid) << "the unseen old man's body is solid";
}

// The main road's way out of the start room in practice: the shed key taken and let go on the house
// floor, where both unseen hunters come to the sound and stand by him.
const char* const kHerRoad =
    "16.65 press PickUpButton\n"
    "17.15 swipe SwipeArea 720 0 over 0.5\n"
    "18.05 hold HoldButton for 10.5\n"
    "29.05 press DoorCanvas/OpenDoorButton\n"
    "30.5 joystick Joystick 0 1 for 0.6\n"
    "31.5 swipe SwipeArea 720 0 over 0.5\n"
    "32.2 joystick Joystick 1 0 for 0.7\n"
    "33.2 joystick Joystick 0 1 for 1.3367\n"
    "35 joystick Joystick -1 0 for 0.7\n"
    "36.5 press PickUpButton\n"
    "38 press DropButton\n";

// Where the player stands, in (x, z), for the hunter to stand between him and the thing: on the line
// from the thing through the hunter, `beyond` metres past the hunter.
engine::Vec3 behindHunter(const engine::Vec3& thing, const engine::Vec3& hunter, float beyond) {
    engine::Vec3 way(hunter.x - thing.x, 0.0f, hunter.z - thing.z);
    way = engine::math::normalized(way);
    return hunter + way * beyond;
}

// How far the hunter's upright axis stands off the line from the view to the thing, and how far
// along it (0 at the view, 1 at the thing), both on the ground plan.
std::pair<float, float> offTheLine(const engine::Vec3& from, const engine::Vec3& to,
                                   const engine::Vec3& hunter) {
    const engine::Vec3 line(to.x - from.x, 0.0f, to.z - from.z),
        at(hunter.x - from.x, 0.0f, hunter.z - from.z);
    const float length = engine::math::magnitude(line);
    const float along = glm::dot(at, line) / length;
    const float off = std::abs(at.x * line.z - at.z * line.x) / length;
    return {off, along / length};
}

// The hunter stands between his view and the thing he looks at.
void expectBetween(scenario::BundledGame& g, const engine::Vec3& thing, const engine::GameObject& hunter,
                   const char* what) {
    const auto [off, along] = offTheLine(g.find("Player/Head/Main Camera")->transform().position(), thing,
                                         hunter.transform().position());
    EXPECT_LT(off, 0.5f) << "the hunter does not stand between him and " << what;
    EXPECT_GT(along, 0.15f) << what;
    EXPECT_LT(along, 0.85f) << what;
}

// Who stands between him and the key as he takes it again.
const struct {
    const char* name;
    const char* hunter;
} kUnseenHunterCases[] = {{"the old woman", scenario::kHer}, {"the old man", scenario::kHim}};

// By then the key lies on the floor and both hunters have come to the sound.
constexpr double kUnseenHuntersCome = 48.0;

// With her or him between, past the volumes round a hunter: the 1 m sphere on the hunter's object,
// the body and the head.
TEST(UnseenHunters, InPracticeTheKeyIsTakenAgainAndADrawerOpenedPastTheUnseenHunterBetween) {
    for (const auto& c : kUnseenHunterCases) {
        SCOPED_TRACE(c.name);
        scenario::BundledGame g;
        playInPractice(g);
        ASSERT_TRUE(g.script(kHerRoad));
        ASSERT_TRUE(g.start("Scene"));
        g.runTo(kUnseenHuntersCome);
        auto key = g.find("ShedKey(Clone)");
        ASSERT_TRUE(key) << "the key was not let go";
        auto hunter = g.at(c.hunter);
        const engine::Vec3 lies = key->transform().position();
        const engine::Vec3 stand = behindHunter(lies, hunter->transform().position(), 0.8f);
        ASSERT_TRUE(scenario::walkTo(g, {stand.x, stand.z}, 0.3f, 10.0));
        ASSERT_TRUE(scenario::lookAt(g, lies));
        expectBetween(g, lies, *hunter, "the key");
        EXPECT_TRUE(g.onScreen("ItemCanvas/PickUpButton")) << "the key is not offered past the hunter";
        ASSERT_TRUE(g.press("ItemCanvas/PickUpButton", 0.3));
        EXPECT_TRUE(g.controller()->get<InventorySystem>()->handshedkey) << "the key is not taken again";

        // North to the chest of drawers by the east wall, and the hunter comes along.
        ASSERT_TRUE(scenario::walkAlong(g, {{1.5f, 8.0f}, {2.3f, 12.0f}}));
        g.runSeconds(3.0);
        auto drawer = g.find("ChestOfDrawers/TopDrawer");
        const engine::Vec3 front = drawer->transform().position();
        const engine::Vec3 there = behindHunter(front, hunter->transform().position(), 1.6f);
        ASSERT_TRUE(scenario::walkTo(g, {there.x, there.z}, 0.3f, 10.0));
        // Crouched, his look at the drawer passes through the hunter's middle.
        ASSERT_TRUE(g.press("Canvas/PlayerHukarSigButton", 0.6));
        ASSERT_TRUE(g.find("Player")->get<FPSControllerNEW>()->playerCrouch);
        ASSERT_TRUE(scenario::lookAt(g, front));
        expectBetween(g, front, *hunter, "the drawer");
        EXPECT_TRUE(g.onScreen("DoorCanvas/OpenDoorButton")) << "the drawer is not offered past the hunter";
        ASSERT_TRUE(g.press("DoorCanvas/OpenDoorButton", 1.0));
        EXPECT_NE(drawer->tag, "drawerInne") << "the drawer is not pulled out";
    }
}

// The gate route in practice with the ghost off, as README plays it: the unseen old man sees the
// player on the gravel and fires at him, and the old woman walks the house near him.
TEST(UnseenHunters, InPracticeNothingOfEitherHunterComesIntoViewAndTheirChaseIsStillHeard) {
    scenario::BundledGame g;
    scenario::playRoute(g, scenario::bundledFile("scripts/gate.txt"),
                        {{game::keys::kDifficulty, game::keys::kDifficultyPractice},
                         {game::keys::kIntroOnOff, 1},
                         {game::keys::kDuskmaidOnOff, 1}});
    const auto flash = g.at("GranpaParent/Granpa/GranpaModel")->get<GranpaFootstep>()->muzzleFlash;
    ASSERT_TRUE(flash);
    bool fired = false;
    ASSERT_TRUE(g.runUntil([&] { return g.engine.sceneName() == "Menu"; }, 140.0,
                           [&] { fired = fired || flash->activeSelf(); }));
    ASSERT_EQ(g.count("ending", "gateEscape"), 1u) << "the route did not reach the gate";
    EXPECT_TRUE(fired) << "the unseen old man never fired";

    const auto ofAHunter = [](const std::string& path) {
        return path.rfind("HexinaParent/", 0) == 0 || path.rfind("GranpaParent/", 0) == 0;
    };
    for (const auto& e : g.engine.trace().of("sight"))
        if (ofAHunter(e.name)) ADD_FAILURE() << "in view: " << e.t << " " << e.name;
    // Their models' sources play only their steps, which an unseen hunter leaves silent.
    for (const auto& e : g.engine.trace().of("sound"))
        if (e.detail == "HexinaParent/Hexina/HexinaModel" || e.detail == "GranpaParent/Granpa/GranpaModel")
            ADD_FAILURE() << "a hidden hunter's step: " << e.t << " " << e.name;
    EXPECT_GT(g.first("sound", "huntMusic"), 0.0) << "the unseen chase brought no hunt music";
    EXPECT_GT(g.first("sound", "jumpscare"), 0.0);
    EXPECT_GT(g.first("sound", "granpaLaugh1"), 0.0) << "the old man did not laugh at the sight of him";
}

}  // namespace unseen
