// The bundled game scene: the player stands, walks with the joystick, and falls hard off the ledge.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/input/InputScript.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

struct BundledScene {
    fixture::World w;
    engine::Ref<FPSControllerNEW> c;

    BundledScene() {
        w.engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = w.engine.loadSceneNow("Scene");
        EXPECT_FALSE(err) << err->message;
        // Without the day flow, which would hide the controls until the first morning.
        w.find("GameController")->get<StartNewDay>()->setEnabled(false);
        // Nor the capture watcher: these tests read the requests the player raises.
        w.find("Player")->get<playerCaught>()->setEnabled(false);
        c = w.find("Player")->get<FPSControllerNEW>();
    }
    engine::Vec3 position() { return w.find("Player")->transform().position(); }
};

TEST(BundledScene, PlayerWalksWithTheJoystickOntoTheGravel) {
    BundledScene s;
    ASSERT_TRUE(s.c);
    s.w.runSeconds(0.5);
    EXPECT_TRUE(s.c->character->isGrounded());
    // Out of the walled room he wakes in, on south past the house's east wall, and round to face
    // north again.
    ASSERT_FALSE(engine::startInputScript(s.w.engine, fixture::outOfTheStartRoom(1.0) +
                                                          "16.5 joystick Joystick 0 1 for 1.25\n"
                                                          "17.8 swipe SwipeArea 720 0 over 0.5\n"));
    s.w.runSeconds(19.0 - 0.5);
    ASSERT_LT(s.position().z, -8.0f) << "out of the room";
    const engine::Vec3 start = s.position();

    // Full deflection to the right for 2 s: 12 units, from the floor onto the gravel.
    ASSERT_FALSE(engine::startInputScript(s.w.engine, "19.5 joystick Joystick 1 0 for 2\n"));
    s.w.runSeconds(1.5);
    EXPECT_TRUE(s.c->playerMoving);
    s.w.runSeconds(1.5);
    const engine::Vec3 d = s.position() - start;
    EXPECT_NEAR(d.x, 12.0f, 0.5f);
    EXPECT_NEAR(d.z, 0.0f, 0.05f);
    EXPECT_FALSE(s.c->playerMoving) << "the finger lifted";
    auto steps = s.w.find("Player/Head/Main Camera")->get<Footsteps>();
    EXPECT_TRUE(steps->walkGrus);
    EXPECT_FALSE(steps->walkConcrete);
    for (auto& l : s.w.logs()) ADD_FAILURE() << l;
}

TEST(BundledScene, FallFromTheLedgeLandsHard) {
    BundledScene s;
    s.w.runFrames(1);  // after the controller has placed him at the spawn point
    s.w.find("Player")->transform().setPosition(engine::Vec3(-15, 25.4f, 0));
    s.w.runSeconds(0.5);
    ASSERT_TRUE(s.c->character->isGrounded());
    ASSERT_FALSE(engine::startInputScript(s.w.engine, "1 joystick Joystick 1 0 for 1\n"));
    float longest = 0;
    for (int i = 0; i < 240; ++i) {
        s.w.runFrames(1);
        longest = std::max(longest, s.c->timeInAir);
    }
    for (auto& l : s.w.logs()) ADD_FAILURE() << l;
    EXPECT_GT(longest, 0.35f);
    EXPECT_LT(s.position().y, 2.0f);
    EXPECT_TRUE(s.c->playerCaught);
    EXPECT_EQ(s.c->forwardSpeed, 0.0f);
    EXPECT_TRUE(s.w.find("Player")->get<playerCaught>()->playerFallDead);
}

}  // namespace
