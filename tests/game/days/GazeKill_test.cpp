// The ghost's gaze tick on the capture watcher: the time to a kill by difficulty, the strict limit,
// a broken gaze keeping its time, no ticks with time stopped or after the cradle, and the turn.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "game/days/playerCaught.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

// Runs the capture watcher in a small scene and measures how long the ghost's gaze takes to
// request a capture. The fixture stores the difficulty, loads the scene and keeps a reference to
// the watcher. Its test switch stands in for the player facing her. The tests then step frames and
// read the watcher's timer and capture flag, or set them by hand to reach an edge. Each test
// builds its own world, so no gaze time carries over.
struct GazeKillWorld : fixture::World {
    explicit GazeKillWorld(int difficulty, bool testSwitch = true) {
        // The difficulty is stored before the scene loads, so it is already there when the watcher
        // comes up.
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
        put("assets.json", R"({ "clips": { "LookAtDuskmaid": { "length": 1.0 } } })");
        // GhostEye stands at x 5, z 5 from a player at the origin who faces along z, so a turn
        // towards her shows as a growing x in the forward vectors. Blood starts as pure red with
        // alpha 0, which lets a rise in green or alpha be put down to the tint.
        load(std::string(R"({ "objects": [
  { "name": "Floor", "static": true, "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [20, 1, 20] } ] },
  { "name": "Main Camera" },
  { "name": "LookAnim", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["LookAtDuskmaid"] } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Blood", "components": [ { "type": "Image", "color": [1, 0, 0, 0] } ] } ] },
  { "name": "GhostEye", "position": [5, 1.6, 5] },
  { "name": "Player", "tag": "Player", "position": [0, 1.4, 0], "components": [
      { "type": "CharacterController", "height": 2, "radius": 0.4 },
      { "type": "FPSControllerNEW", "enabled": false, "character": "@Player#CharacterController" },
      { "type": "playerCaught", "testFacingDuskmaid": )") +
             (testSwitch ? "true" : "false") + R"(, "speedTurnDuskmaid": 1,
        "playerSeeDuskmaidAnim": "@LookAnim", "bloodScreenDuskmaid": "@Canvas/Blood#Image",
        "duskmaidEye": "@GhostEye", "playerEye": "@Player/Head/Cam", "PlayerNeck": "@Player/Head",
        "player": "@Player" } ],
    "children": [ { "name": "Head", "position": [0, 1, 0], "children": [
        { "name": "Cam", "components": [ { "type": "Animation", "playAutomatically": false } ] } ] } ] } ] })");
        watcher = find("Player")->get<playerCaught>();
    }
    engine::Ref<playerCaught> watcher;
    // Seconds of frames until the request stands; -1 when it did not within `limit`.
    double timeToKill(double limit) {
        // Unscaled time keeps the limit working even if the game's time is stopped. The result is
        // a whole number of 0.01 s frames, and 0 if the request already stood.
        const double start = engine.time().unscaledTime();
        while (!watcher->duskmaidTakePlayer) {
            if (engine.time().unscaledTime() - start > limit) return -1;
            runFrames(1, 0.01f);
        }
        return engine.time().unscaledTime() - start;
    }
};

}  // namespace

TEST(GazeTick, TimeToAKillByDifficulty) {
    struct Case {
        int difficulty;
        double seconds;  // -1: never
    };
    // The times are 5 s divided by the difficulty's factor: 1 for difficulties 0 and 4, then 3, 4
    // and 6 for 1, 2 and 3. Difficulty 7 has no factor, so its timer never gets there.
    const Case cases[] = {{0, 5.0}, {1, 5.0 / 3}, {2, 1.25}, {3, 5.0 / 6}, {4, 5.0}, {7, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        GazeKillWorld w(c.difficulty);
        // The limit of 8 s lies above the slowest kill of 5 s, so a negative result means no kill
        // and not a late one.
        const double t = w.timeToKill(8.0);
        if (c.seconds < 0)
            EXPECT_LT(t, 0.0) << "no factor, no kill";
        else
            EXPECT_NEAR(t, c.seconds, 0.03);
    }
}

TEST(GazeTick, TheLimitIsStrictAndABrokenGazeKeepsItsTime) {
    GazeKillWorld w(0, false);
    w.watcher->DuskmaidSeeTimer = 5.0f;
    // A factor of 0 keeps the direct call from adding to the timer, so the comparison sees exactly
    // 5.
    w.watcher->faceDuskmaidDiffTime = 0.0f;
    w.watcher->faceDuskmaid();
    EXPECT_FALSE(w.watcher->duskmaidTakePlayer) << "exactly 5 does not kill";
    // Back to 1, the factor of difficulty 0, so that the rest of the count runs in plain seconds.
    w.watcher->faceDuskmaidDiffTime = 1.0f;
    w.watcher->DuskmaidSeeTimer = 3.0f;
    w.runFrames(60);  // no gaze: nothing moves the timer
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 3.0f);
    w.watcher->testFacingDuskmaid = true;
    const double t = w.timeToKill(5.0);
    // 3 s were already on the timer, so 2 s remain. A timer reset by the broken gaze would need
    // the full 5 s.
    EXPECT_NEAR(t, 2.0, 0.03) << "the second gaze finishes the count";
}

TEST(GazeTick, TintsTurnsAndHolds) {
    GazeKillWorld w(0);
    w.runFrames(30);
    auto& blood = *w.find("Canvas/Blood")->get<engine::Image>();
    EXPECT_GT(blood.color().g, 0.1f);
    EXPECT_GT(blood.alpha(), 0.1f);
    EXPECT_TRUE(w.find("LookAnim")->get<engine::Animation>()->isPlaying("LookAtDuskmaid"));
    EXPECT_FALSE(w.find("Player/Head/Cam")->get<engine::Animation>()->enabled());
    const auto eye = w.find("Player/Head/Cam")->transform().forward();
    EXPECT_GT(eye.x, 0.05f) << "the view turns towards her";
    EXPECT_GT(w.find("Player/Head")->transform().forward().x, 0.05f) << "so does the neck";
    // With time stopped the fade goes on, the count does not.
    w.engine.setTimeScale(0.0f);
    // Exact equality is fair here: a stopped clock adds nothing, so the float must not change by
    // even one bit.
    const float held = w.watcher->DuskmaidSeeTimer;
    w.runFrames(30);
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, held);
}

TEST(GazeTick, AfterTheCradleItDoesNothing) {
    // Difficulty 3 has the quickest kill, 5/6 s, so a gaze that still counted would show up
    // soonest.
    GazeKillWorld w(3);
    // Set before the first frame, so the values checked below must still be the ones the scene
    // started with.
    w.watcher->teddyInVagga = true;
    w.runFrames(300);
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    EXPECT_FALSE(w.watcher->duskmaidTakePlayer);
    EXPECT_EQ(w.find("Canvas/Blood")->get<engine::Image>()->alpha(), 0.0f);
    EXPECT_FALSE(w.find("LookAnim")->get<engine::Animation>()->isPlaying("LookAtDuskmaid"));
}
