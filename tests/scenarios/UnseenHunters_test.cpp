// In practice the hunters walk on unseen and intangible: the old man following the player on the
// gravel neither pushes him nor stands in the way of his looks at the ground.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "scenarios/BundledGame.h"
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

// The take button's ray: from the view, 4.5 m, past everything but layer 8.
constexpr float kUnseenHuntersReach = 4.5f;
constexpr int kUnseenHuntersPickUpMask = ~(1 << 8);

TEST(UnseenHunters, InPracticeTheOldManBesideThePlayerNeitherStandsInHisLooksNorPushesHim) {
    scenario::BundledGame g;
    g.engine.settings().setInt(game::keys::kDifficulty, game::keys::kDifficultyPractice);
    g.engine.settings().setInt(game::keys::kIntroOnOff, 1);
    g.engine.settings().setInt(game::keys::kDuskmaidOnOff, 1);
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

}  // namespace unseen
