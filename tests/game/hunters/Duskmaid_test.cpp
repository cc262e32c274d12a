// The ghost: her teleport ahead of the player, the decision by range bands and side lines, her
// leaving and 40 s pause, touches, captures, the bed, the option that keeps her out, the farewell.
#include <gtest/gtest.h>

#include "GhostScene.h"
#include "engine/core/Api.h"
#include "engine/render/Renderer.h"
#include "game/items/disableText.h"

using ghost_test::GhostSetup;
using ghost_test::GhostWorld;

namespace {

constexpr float kDuskmaidStep = 0.02f;

engine::Vec3 expectedSpot(GhostWorld& w) {
    // 2 × 4 = 8 m along the player's forward, on the floor, lifted by 1.2 / 6.
    return engine::Vec3(w.playerAt().x, 0.2f, w.playerAt().z + 8.0f);
}

}  // namespace

TEST(DuskmaidTeleport, LandsAheadOfThePlayerOnTheHitPointWithBothUnderMovedParents) {
    GhostWorld w;
    EXPECT_TRUE(w.ghost->waitToTeleport) << "she starts in her pause";
    EXPECT_TRUE(w.hidden());
    w.ghost->waitToTeleport = false;
    w.ghost->TeleportEnemy();
    EXPECT_TRUE(w.ghost->duskmaidActive);
    const auto at = w.ghostAt(), spot = expectedSpot(w);
    EXPECT_NEAR(at.x, spot.x, 1e-3f);
    EXPECT_NEAR(at.y, spot.y, 1e-3f);
    EXPECT_NEAR(at.z, spot.z, 1e-3f);
    // Her own offset inside the outer object stays as it was.
    EXPECT_NEAR(w.find("Ghost")->transform().localPosition().x, 1.0f, 1e-4f);
}

TEST(DuskmaidTeleport, NeedsFloorOrGravelAndAFreeView) {
    struct Case {
        const char* what;
        float yaw;          // where the player faces
        bool pausing;       // her 40 s pause still runs
        bool stays;         // she stays hidden
        const char* extra;  // what else stands on the yard
    };
    // A zone that watches for the player, lying on the floor where her spot falls (z = -2).
    constexpr const char* kZone = R"({ "name": "Zone", "layer": 8, "position": [0, 0.3, -2],
        "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 0.6, 4] } ] },)";
    const Case cases[] = {
        {"over the floor", 0, false, false, ""},
        {"over a rug (neither floor nor gravel)", 180, false, true,
         ""},  // 8 m behind: z = -5 lies on the rug's edge
        {"during her pause", 0, true, true, ""},
        {"over a trigger zone on the floor", 0, false, false, kZone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GhostSetup s;
        s.extraObjects = c.extra;
        GhostWorld w(s);
        w.find("PlayerRig")->transform().setPosition({0, 0, -10});
        w.find("Player")->transform().setRotation(engine::math::euler({0, c.yaw, 0}));
        w.ghost->waitToTeleport = c.pausing;
        w.ghost->TeleportEnemy();
        EXPECT_EQ(w.hidden(), c.stays);
        EXPECT_EQ(w.ghost->duskmaidActive, !c.stays);
        if (!c.stays) {
            EXPECT_NEAR(w.ghostAt().y, 0.2f, 1e-3f) << "on the floor, lifted by 1.2 / 6";
        }
    }
}

TEST(DuskmaidTeleport, RunsOnItsScheduleAfterThePause) {
    GhostSetup s;
    s.teleportStart = 5;
    s.teleportRepeating = 5;  // every 6.5 s
    GhostWorld w(s);
    w.runSeconds(43.5, kDuskmaidStep);
    EXPECT_TRUE(w.hidden()) << "the pause holds her until 40 s, the next call comes at 44 s";
    w.runSeconds(1.0, kDuskmaidStep);
    EXPECT_FALSE(w.hidden());
    EXPECT_TRUE(w.ghost->duskmaidActive);
}

// The decision, one physics step with her standing in the player's view at a distance.
struct DecisionCase {
    const char* what;
    float metres;
    float playerRightX, playerLeftX;
    const char* blocker;  // an object in the way, or none
    bool gaze;            // the tick was fed
    bool leaves;
    const char* sound;  // the warning played, or none
};

TEST(DuskmaidDecision, BandsAndSideLines) {
    const char* rightBlock = R"({ "name": "Post", "position": [5.35, 1.6, 7], "components": [
        { "type": "BoxCollider", "size": [0.3, 3, 0.3] } ] },)";
    const char* leftBlock = R"({ "name": "Post", "position": [4.65, 1.6, 7], "components": [
        { "type": "BoxCollider", "size": [0.3, 3, 0.3] } ] },)";
    const DecisionCase cases[] = {
        {"near band", 8, 0.3f, -0.3f, "", true, false, "ghostSeeNear"},
        {"far band", 15, 0.3f, -0.3f, "", true, false, "ghostSeeFar"},
        {"beyond the far band", 30, 0.3f, -0.3f, "", false, false, nullptr},
        {"something on the right line", 8, 0.3f, -0.3f, rightBlock, false, true, nullptr},
        {"right line misses, left decides", 8, 3.0f, -0.3f, "", true, false, "ghostSeeNear"},
        {"right misses, something on the left", 8, 3.0f, -0.3f, leftBlock, false, true, nullptr},
        {"both lines miss", 8, 3.0f, -3.0f, "", false, false, nullptr},
        {"left blocked but the right line decides", 8, 0.3f, -0.3f, leftBlock, true, false, "ghostSeeNear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GhostSetup s;
        s.playerRightX = c.playerRightX;
        s.playerLeftX = c.playerLeftX;
        s.extraObjects = c.blocker;
        GhostWorld w(s);
        w.standAhead(c.metres);
        w.fixedSteps(3);
        EXPECT_EQ(w.watcher->DuskmaidSeeTimer > 0.0f, c.gaze);
        EXPECT_EQ(w.endDay().FadingBlood, c.gaze);
        EXPECT_EQ(w.hidden(), c.leaves);
        for (const char* clip : {"ghostSeeNear", "ghostSeeFar"})
            EXPECT_EQ(w.sounds(clip), c.sound && std::string(c.sound) == clip ? 1u : 0u) << clip;
    }
}

TEST(DuskmaidDecision, ExactlyAtTheFarLimitNothingHappens) {
    GhostWorld w;
    w.standAhead(20);
    w.ghost->maximumRangeSqr = 0.0f;  // beyond the far band: only a look along the straight line
    w.fixedSteps(1);
    ASSERT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    w.ghost->maximumRangeSqr = w.ghost->sqrDist;  // neither of them moves: the same distance again
    w.fixedSteps(3);
    EXPECT_EQ(w.ghost->sqrDist, w.ghost->maximumRangeSqr);
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    EXPECT_FALSE(w.hidden());
    EXPECT_EQ(w.sounds("ghostSeeFar"), 0u);
    // A hair inside the limit, the far band gazes.
    w.ghost->maximumRangeSqr += 0.01f;
    w.fixedSteps(1);
    EXPECT_GT(w.watcher->DuskmaidSeeTimer, 0.0f);
}

TEST(DuskmaidDecision, LookingAwayWithinRangeSendsHerOffForFortySeconds) {
    GhostWorld w;
    w.standAhead(8);
    w.fixedSteps(10);
    ASSERT_GT(w.watcher->DuskmaidSeeTimer, 0.0f);
    w.lookAway();
    w.fixedSteps(1);
    EXPECT_TRUE(w.hidden());
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    EXPECT_FALSE(w.endDay().FadingBlood);
    EXPECT_FALSE(w.ghost->hasPlayedSeenSound);
    // Put back before him by hand during the pause, she decides nothing.
    w.lookAhead();
    auto& outer = w.find("GhostParent")->transform();
    const engine::Vec3 hideAt = outer.position();
    outer.setPosition(outer.position() + (w.playerAt() + engine::Vec3(0, -1.4f, 8) - w.ghostAt()));
    w.ghost->duskmaidActive = true;
    w.fixedSteps(10);
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    outer.setPosition(hideAt);
    w.ghost->duskmaidActive = false;
    // Back to the front: the teleport finds her paused until 40 s of steps have passed.
    w.lookAhead();
    w.runSeconds(39.5, kDuskmaidStep);
    w.ghost->TeleportEnemy();
    EXPECT_TRUE(w.hidden());
    w.runSeconds(1.0, kDuskmaidStep);
    w.ghost->TeleportEnemy();
    EXPECT_FALSE(w.hidden());
}

TEST(DuskmaidDecision, AGazeAddsUpAndTheNearWarningPlaysOncePerSighting) {
    GhostWorld w;
    w.standAhead(8);
    // With time stopped there is no physics step and so no gaze at all.
    w.engine.setTimeScale(0.0f);
    w.runFrames(60);
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    w.engine.setTimeScale(1.0f);
    w.fixedSteps(50);
    EXPECT_NEAR(w.watcher->DuskmaidSeeTimer, 1.0f, 0.05f);
    EXPECT_EQ(w.sounds("ghostSeeNear"), 1u);
    EXPECT_FALSE(w.watcher->duskmaidTakePlayer);
    w.fixedSteps(210);
    EXPECT_TRUE(w.watcher->duskmaidTakePlayer);
}

TEST(DuskmaidTouch, ThePlayerOrAHunterSendsHerAway) {
    for (const char* tag : {"Player", "hexina", "granpa"}) {
        SCOPED_TRACE(tag);
        GhostSetup s;
        s.extraObjects = std::string(R"({ "name": "Toucher", "tag": ")") + tag +
                         R"(", "position": [100, 0, 0], "components": [
            { "type": "SphereCollider", "radius": 0.5 } ] },)";
        GhostWorld w(s);
        w.find("PlayerRig")->transform().setPosition({0, 0, -25});  // far from where she stands
        w.standAhead(30);
        w.fixedSteps(2);
        ASSERT_FALSE(w.hidden());
        w.find("Toucher")->transform().setPosition(w.ghostAt() + engine::Vec3(0, 1, 0));
        w.fixedSteps(2);
        EXPECT_TRUE(w.hidden());
        EXPECT_TRUE(w.ghost->waitToTeleport);
    }
}

TEST(DuskmaidCapture, SheHidesOnceFeedsNoGazeAndReturnsAfterStartDuskmaid) {
    GhostWorld w;
    w.standAhead(8);
    w.ghost->playerIsDead = true;
    w.fixedSteps(1);
    EXPECT_TRUE(w.hidden());
    EXPECT_TRUE(w.ghost->goHide);
    EXPECT_FALSE(w.ghost->duskmaidActive);
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    // Moved by hand, she is not sent back a second time, and she feeds nothing.
    w.standAhead(8);
    w.ghost->waitToTeleport = false;
    w.fixedSteps(10);
    EXPECT_FALSE(w.hidden());
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    w.ghost->TeleportEnemy();
    // The end of a day starts her return: 20 s later she plays again.
    w.find("GameController")->get<EndDay>()->startRoutine(w.ghost->startDuskmaid());
    w.runSeconds(19.9, kDuskmaidStep);
    EXPECT_TRUE(w.ghost->playerIsDead);
    w.runSeconds(0.2, kDuskmaidStep);
    EXPECT_FALSE(w.ghost->playerIsDead);
    EXPECT_FALSE(w.ghost->goHide);
}

TEST(DuskmaidCapture, OnlyTheLatestDayEndsWaitBringsHerBack) {
    GhostWorld w;
    w.ghost->playerIsDead = true;
    w.fixedSteps(1);
    auto dayEnd = w.find("GameController")->get<EndDay>();
    dayEnd->startRoutine(w.ghost->startDuskmaid());
    // A capture soon after the next morning: its day end starts her return again while the
    // first wait still runs.
    w.runSeconds(7.0, kDuskmaidStep);
    dayEnd->startRoutine(w.ghost->startDuskmaid());
    w.runSeconds(13.1, kDuskmaidStep);
    EXPECT_TRUE(w.ghost->playerIsDead) << "the earlier day end's wait freed her";
    EXPECT_TRUE(w.ghost->goHide);
    w.runSeconds(6.8, kDuskmaidStep);
    EXPECT_TRUE(w.ghost->playerIsDead);
    w.runSeconds(0.2, kDuskmaidStep);
    EXPECT_FALSE(w.ghost->playerIsDead);
    EXPECT_FALSE(w.ghost->goHide);
}

TEST(DuskmaidBed, UnderABedSheNeitherComesNorGazesAndASightingEnds) {
    GhostWorld w;
    w.standAhead(8);
    w.fixedSteps(5);
    ASSERT_TRUE(w.ghost->hasPlayedSeenSound);
    const float fed = w.watcher->DuskmaidSeeTimer;
    w.ghost->duskmaidPassive = true;
    w.fixedSteps(1);
    EXPECT_TRUE(w.hidden()) << "the sighting under way ends with her leaving";
    EXPECT_LE(w.watcher->DuskmaidSeeTimer, fed);
    w.ghost->waitToTeleport = false;
    w.ghost->TeleportEnemy();
    EXPECT_TRUE(w.hidden());
}

TEST(DuskmaidOption, NotInGameSheNeverComesButTheFarewellStillRunsSilently) {
    GhostSetup s;
    s.notInGame = true;
    s.teleportStart = 1;
    s.teleportRepeating = 1;
    GhostWorld w(s);
    EXPECT_FALSE(w.ghost->waitToTeleport) << "her start did nothing";
    w.ghost->TeleportEnemy();
    EXPECT_FALSE(w.ghost->duskmaidActive);
    w.ghost->teddyInVagga = true;
    w.runSeconds(12.0, kDuskmaidStep);
    EXPECT_TRUE(w.ghost->duskmaidIsGone);
    EXPECT_TRUE(w.find("Key"));
    w.runSeconds(1.5, kDuskmaidStep);
    EXPECT_FALSE(w.find("GoneText")) << "no message that she is gone";
}

TEST(DuskmaidFarewell, FadesInHoldsFadesOutAndLeavesTheKey) {
    GhostWorld w;
    w.standAhead(8);
    w.fixedSteps(5);
    w.ghost->teddyInVagga = true;
    auto body = w.find("Body");
    const auto alpha = [&] { return body->get<engine::Renderer>()->material.color().a; };
    w.fixedSteps(1);
    EXPECT_EQ(w.watcher->DuskmaidSeeTimer, 0.0f);
    EXPECT_FALSE(w.endDay().FadingBlood);
    EXPECT_NEAR(w.ghostAt().x, -10.0f, 1e-3f) << "at the cradle";
    EXPECT_NEAR(alpha(), 0.3f * kDuskmaidStep, 1e-4f);
    w.runSeconds(4.0, kDuskmaidStep);
    EXPECT_NEAR(alpha(), 0.4f, 0.01f);
    EXPECT_NEAR(w.find("Hair")->get<engine::Renderer>()->material.color().a, 0.5f, 0.01f);
    w.runSeconds(3.0, kDuskmaidStep);
    EXPECT_NEAR(alpha(), 0.4f, 0.01f) << "held until 7 s";
    w.runSeconds(2.5, kDuskmaidStep);
    EXPECT_FALSE(w.ghost->duskmaidIsGone);
    EXPECT_FALSE(w.find("Key"));
    w.runSeconds(0.3, kDuskmaidStep);
    EXPECT_TRUE(w.ghost->duskmaidIsGone);
    EXPECT_FALSE(w.ghost->enabled());
    EXPECT_TRUE(w.find("Key"));
    EXPECT_FALSE(w.find("Ghost")) << "her object is off";
    w.runSeconds(3.1, kDuskmaidStep);
    EXPECT_TRUE(w.find("GoneText")) << "the message that she is gone";
    EXPECT_TRUE(w.logs().empty());
}

TEST(DuskmaidBadInput, AMissingReferenceIsLoggedAndTheRestGoesOn) {
    GhostSetup s;
    s.extraObjects = R"({ "name": "Other", "components": [ { "type": "EnemyAIDuskmaid" } ] },)";
    GhostWorld w(s);
    w.standAhead(8);
    w.fixedSteps(3);
    EXPECT_TRUE(w.logged("EnemyAIDuskmaid"));
    EXPECT_GT(w.watcher->DuskmaidSeeTimer, 0.0f) << "the real ghost still feeds the gaze";
}
