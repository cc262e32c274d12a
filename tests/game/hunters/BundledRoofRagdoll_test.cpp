// The old woman's body in the bundled roof game over: 5 s into the scene it drops onto the ledge in
// front of the roof camera, where its holder stood; the other game-over sets drop no body of hers
// but the car's own.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Math.h"

#include "engine/core/Api.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerDead.h"
#include "game/hunters/HunterBlackboard.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

constexpr char kBody[] = "HexinaRagdoll(Clone)";

struct BundledGameOverSet : fixture::World {
    explicit BundledGameOverSet(int cycle) {
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        engine.settings().setInt(game::keys::kGameOverScene, cycle);
        loaded = fixture::loadBundled(*this, "Scene");
        if (!loaded) return;
        runFrames(2);
        // Nothing but the game over runs: no morning comes.
        auto day = find("GameController")->get<StartNewDay>();
        day->setEnabled(false);
        day->stopAllRoutines();
    }
    // As the end of the fifth day leaves it: the hunters' brains off; the scene starts at once.
    void gameOver() {
        for (const char* hunter : {"HexinaParent/Hexina", "GranpaParent/Granpa"})
            at(hunter)->get<game::HunterBlackboard>()->setEnabled(false);
        find("GameController")->get<playerDead>()->randomGameOverScene();
        startedAt = now();
    }
    // By full path, active or not.
    engine::Ref<engine::GameObject> at(const std::string& path) const {
        for (const auto& o : engine.objects())
            if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    double now() { return engine.time().unscaledTime(); }
    // Steps until `done`; the time it came, -1 if not within `seconds`.
    template <class Done>
    double runUntil(Done done, double seconds) {
        const double end = now() + seconds;
        while (now() < end) {
            if (done()) return now();
            runFrames(1);
        }
        return -1.0;
    }

    bool loaded = false;
    double startedAt = 0.0;
};

}  // namespace

TEST(BundledRoofRagdoll, FiveSecondsIntoTheRoofSceneHerBodyDropsWhereItsHolderStood) {
    BundledGameOverSet w(1);
    ASSERT_TRUE(w.loaded);
    w.gameOver();
    auto holder = w.find("GameOverSceneRoofScene/HexinaBodyDrop");
    ASSERT_TRUE(holder) << "the holder starts with the roof set";
    const Vec3 at = holder->transform().position();
    const auto turned = holder->transform().rotation();

    const double dropped = w.runUntil([&] { return bool(w.find(kBody)); }, 10.0);
    ASSERT_GT(dropped, 0.0) << "her body appears";
    EXPECT_NEAR(dropped - w.startedAt, 5.0, 0.05);
    auto body = w.find(kBody);
    EXPECT_LT(glm::length(body->transform().position() - at), 0.05f);
    EXPECT_LT(engine::math::angle(body->transform().rotation(), turned), 0.5f);
    w.runFrames(1);
    EXPECT_FALSE(holder) << "the holder goes once the body is down";

    // It falls onto the ledge's top, in front of the roof camera, and lies there.
    w.runSeconds(2.0);
    ASSERT_TRUE(body);
    const Vec3 lies = body->transform().position();
    EXPECT_NEAR(lies.y, 24.3f, 0.2f);
    const Vec3 camera = w.find("GameOverSceneRoofScene/RoofCamera")->transform().position();
    EXPECT_GT(lies.z, camera.z + 2.0f) << "ahead of the camera";
    EXPECT_FALSE(w.engine.trace().of("sound", "bodyFallFloor").empty()) << "it thuds on the ledge";
    EXPECT_EQ(w.engine.trace().of("sound", "gameOverMusicRoof").size(), 1u);
    fixture::expectNoLogs(w);
}

TEST(BundledRoofRagdoll, TheSubwaySceneDropsNoBodyOfHers) {
    BundledGameOverSet w(2);
    ASSERT_TRUE(w.loaded);
    w.gameOver();
    EXPECT_TRUE(w.find("GameOverSceneSubwayScene"));
    EXPECT_LT(w.runUntil([&] { return bool(w.find(kBody)); }, 30.0), 0.0);
    fixture::expectNoLogs(w);
}
