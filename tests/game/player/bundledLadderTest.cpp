// The bundled game scene's ladder, garden wall and pond, played as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/input/InputScript.h"
#include "game/player/FPSControllerNEW.h"
#include "support/Fixture.h"

namespace {

// His origin over the ground he stands on: 0.52 m under his capsule's middle.
constexpr float kOriginOverGround = 0.835f;

struct BundledLadderGame {
    fixture::World w;
    engine::Ref<FPSControllerNEW> c;
    // With the intro off the first day hands the player his controls at 16 s; scripts start then.
    static constexpr double kDayBegins = 16.5;
    BundledLadderGame() {
        w.engine.settings().setInt("introOnOff", 1);
        w.engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = w.engine.loadSceneNow("Scene");
        EXPECT_FALSE(err) << err->message;
        c = w.find("Player")->get<FPSControllerNEW>();
        w.runSeconds(kDayBegins);
    }
    ~BundledLadderGame() {
        for (const auto& l : w.logs()) ADD_FAILURE() << "logged: " << l;
    }
    engine::Vec3 position() { return w.find("Player")->transform().position(); }
    void play(const std::string& script) { ASSERT_FALSE(engine::startInputScript(w.engine, script)); }
    bool traced(const std::string& kind, const std::string& what) const {
        return !w.engine.trace().of(kind, what).empty();
    }
    // Puts the player on the ground at (x, z), facing +z.
    void placeAt(float x, float z) {
        w.find("Player")->transform().setPositionAndRotation(engine::Vec3(x, kOriginOverGround + 0.045f, z),
                                                             engine::Quat(1, 0, 0, 0));
        w.runSeconds(0.3);
    }
};

}  // namespace

TEST(BundledLadder, TheLadderScriptClimbsOntoTheLoft) {
    BundledLadderGame s;
    std::ifstream file(std::string(HEXHOUSE_CONTENT_DIR) + "/scripts/ladder.txt");
    ASSERT_TRUE(file) << "content/scripts/ladder.txt";
    std::stringstream text;
    text << file.rdbuf();
    s.play(text.str());
    // Out of the room he wakes in first; on the loft 3 s after his last step.
    s.w.runSeconds(25.0);
    EXPECT_TRUE(s.traced("show", "Canvas/ClimbButton"));
    EXPECT_TRUE(s.traced("sound", "ladderClimb"));
    EXPECT_TRUE(s.traced("show", "Canvas/NeedToGetOutText"));
    // At the back of the loft the grille swings open and creaks.
    EXPECT_NEAR(s.w.find("LoftGrille")->transform().localEulerAngles().x, 290.0f, 0.5f) << "swung 70 degrees";
    EXPECT_EQ(s.w.engine.trace().of("sound", "grilleCreak").size(), 1u);
    EXPECT_TRUE(s.w.find("LoftGrille/GrilleCreak"));
    const engine::Vec3 p = s.position();
    EXPECT_NEAR(p.y, 3.0f + kOriginOverGround, 0.05f) << "standing on the loft";
    EXPECT_GT(p.z, 5.0f);
    EXPECT_TRUE(s.c->enabled());
    EXPECT_FALSE(s.w.find("LadderVolume")) << "left behind on the landing";
}

// Up on the loft he walks into its end, its sides and its south corners beside the ladder: the end
// wall behind the grille and the rails keep him up there.
TEST(BundledLadder, TheLoftsEndAndRailsKeepHimOnTheLoft) {
    BundledLadderGame s;
    std::ifstream file(std::string(HEXHOUSE_CONTENT_DIR) + "/scripts/ladder.txt");
    std::stringstream text;
    text << file.rdbuf();
    s.play(text.str() +
           "40 joystick Joystick 0 1 for 1\n"          // into the end, past the grille
           "41.5 joystick Joystick 1 0 for 1\n"        // east into the rail
           "43 joystick Joystick -1 0 for 1\n"         // west into the far rail
           "44.5 joystick Joystick -0.3 -1 for 1.5\n"  // back to the south-west corner
           "46.5 joystick Joystick 0 1 for 0.5\n"      // up the loft again
           "47.5 joystick Joystick 1 0 for 1\n"        // east into the rail
           "49 joystick Joystick 0.3 -1 for 1.5\n");   // back to the south-east corner
    s.w.runSeconds(39.0 - 16.5);
    ASSERT_NEAR(s.position().y, 3.0f + kOriginOverGround, 0.05f) << "not on the loft";
    float lowest = s.position().y;
    for (int i = 0; i < 60 * 12; ++i) {
        s.w.runFrames(1);
        lowest = std::min(lowest, s.position().y);
    }
    EXPECT_GT(lowest, 3.0f + kOriginOverGround - 0.155f) << "he walked off the loft";
    const engine::Vec3 p = s.position();
    EXPECT_GT(p.x, -4.5f);
    EXPECT_LT(p.x, -1.5f);
    EXPECT_GT(p.z, 3.0f);
}

TEST(BundledLadder, TheGardenWallIsSteppedOnto) {
    BundledLadderGame s;
    s.placeAt(10, -7);
    s.play("0 joystick Joystick 0 1 for 1\n");
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        s.w.runFrames(1);
        highest = std::max(highest, s.position().y);
    }
    EXPECT_NEAR(highest, 1.0f + kOriginOverGround, 0.05f);
    EXPECT_GT(s.position().z, -3.5f) << "and walked on over it";
}

TEST(BundledLadder, ThePondIsWadedThrough) {
    BundledLadderGame s;
    s.placeAt(13, 4);
    s.play("0 joystick Joystick 0 1 for 0.8\n");
    s.w.runSeconds(1.0);
    EXPECT_TRUE(s.c->walkingWater);
    EXPECT_GT(s.position().z, 7.0f);
    EXPECT_NEAR(s.position().y, kOriginOverGround, 0.05f) << "on the pond's floor, not its surface";
}

TEST(BundledLadder, FromUnderTheBrokenWindowTheOpenButtonJumpsHimIn) {
    BundledLadderGame s;
    s.placeAt(6.5f, -5.0f);
    s.w.find("Player")->transform().setRotation(engine::math::euler(engine::Vec3(0, -90, 0)));
    s.w.runSeconds(0.3);
    auto button = s.w.find("DoorCanvas/OpenDoorButton");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->activeSelf()) << "the jump is offered";
    s.play(std::to_string(s.w.engine.time().unscaledTime() + 0.1) + " press OpenDoorButton\n");
    s.w.runSeconds(0.5);
    EXPECT_FALSE(s.w.find("Player")) << "the jump camera has taken over";
    s.w.runSeconds(3.5);
    ASSERT_TRUE(s.w.find("Player"));
    const engine::Vec3 p = s.position();
    EXPECT_NEAR(p.x, 3.0f, 0.3f) << "landed inside";
    EXPECT_NEAR(p.z, -5.0f, 0.3f);
    EXPECT_FALSE(s.w.find("BrokenWindow"));
    EXPECT_TRUE(s.w.find("CrowbarInPlace"));
}
