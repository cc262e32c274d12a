// The player's sounds and look in the bundled game scene.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/input/InputScript.h"
#include "game/days/StartNewDay.h"
#include "game/player/CameraFollowExample.h"
#include "support/Fixture.h"

namespace {

struct PlayerSoundsSceneBundled {
    fixture::World w;
    PlayerSoundsSceneBundled() {
        w.engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = w.engine.loadSceneNow("Scene");
        // Recorded without stopping, since gtest's ASSERT macros cannot be used in a constructor.
        // The message is streamed only on failure, so an empty err is not dereferenced.
        EXPECT_FALSE(err) << err->message;
        // Without the day flow, which would hide the controls until the first morning.
        w.find("GameController")->get<StartNewDay>()->setEnabled(false);
        w.runFrames(1);
    }
    size_t sounds(const std::string& clip) const { return w.engine.trace().of("sound", clip).size(); }
};

}  // namespace

TEST(PlayerSoundsScene, TheLedgeFallThudsOnce) {
    PlayerSoundsSceneBundled s;
    s.w.find("Player")->transform().setPosition(engine::Vec3(-15, 25.4f, 0));
    s.w.runSeconds(0.5);
    // The leading 1 is a time on the run's clock, not a delay. With about 0.5 s already run, the
    // push lasts from 1 s to 2 s, and the 4 s below leave roughly 2.5 s for the fall.
    ASSERT_FALSE(engine::startInputScript(s.w.engine, "1 joystick Joystick 1 0 for 1\n"));
    s.w.runSeconds(4.0);
    EXPECT_EQ(s.sounds("playerLandBR"), 1u);
    EXPECT_FALSE(s.w.find("LedgeLandingSound"));  // sounds once
}

TEST(PlayerSoundsScene, TheLookIsFoundOnTheCameraByItsTypeName) {
    PlayerSoundsSceneBundled s;
    auto look = s.w.find("Main Camera")->get("CameraFollowExample");
    ASSERT_TRUE(look);
    // Casting to a reference throws on another type, which fails the test instead of going on with
    // a null pointer.
    auto& follow = dynamic_cast<CameraFollowExample&>(*look);
    EXPECT_FLOAT_EQ(follow.YawSpeed, 150.0f);
    for (const auto& l : s.w.logs()) ADD_FAILURE() << l;
}
