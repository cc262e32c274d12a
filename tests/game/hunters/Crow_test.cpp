// The crow: it turns only to a near player within 6 m, settles 3.8 s after it is shown, and its
// attack and dodge each hold their own latch.
#include <gtest/gtest.h>

#include <cmath>

#include "CreatureScene.h"
#include "engine/animation/Animation.h"
#include "game/hunters/CrowControl.h"

namespace {

using namespace creatures_test;

struct CrowWorld : fixture::World {
    explicit CrowWorld(float playerX = 3, float playerZ = 5) {
        // The clips are described before the load because the scene refers to them by name.
        // FlyShoot lasts 0.33 s, the time the dodge test expects its latch to hold.
        put("assets.json",
            R"({ "clips": { "idle": { "length": 2, "wrap": "loop" }, "fly": { "length": 1, "wrap": "loop" },
            "attack": { "length": 1.5 }, "FlyShoot": { "length": 0.33 } } })");
        load(sceneOf(R"({ "name": "Player", "position": [)" + std::to_string(playerX) + ", 0, " +
                     std::to_string(playerZ) + R"(] },
          { "name": "CrowParent", "components": [
              { "type": "Animation", "playAutomatically": false, "clips": ["FlyShoot"] },
              { "type": "CrowControl", "target": "@Player", "CrowAnimHolder": "@CrowParent/Model",
                "crowShootLjud": "@CrowParent/Cry", "speed": 1 } ],
            "children": [
              { "name": "Model", "components": [ { "type": "Animation", "clip": "fly", "clips": ["idle", "fly", "attack"] } ] },
              { "name": "Cry", "active": false } ] })"));
    }
    CrowControl& crow() { return *find("CrowParent")->get<CrowControl>(); }
    engine::Animation& model() { return *find("CrowParent/Model")->get<engine::Animation>(); }
};

TEST(CrowControl, TurnsOnlyToANearPlayerCloserThanSixMetres) {
    // The distances are 5, 6, 8 and 5 m: exactly 6 m is already too far, and the last case is
    // close enough but lacks playerNear.
    struct Case {
        float x, z;
        bool near, turns;
    } cases[] = {{3, 4, true, true}, {6, 0, true, false}, {8, 0, true, false}, {3, 4, false, false}};
    for (const auto& c : cases) {
        CrowWorld w(c.x, c.z);
        w.crow().playerNear = c.near;
        w.runFrames(10);
        const float yaw = w.find("CrowParent")->transform().eulerAngles().y;
        // The player at (3, 4) lies at a yaw of about 37 degrees, so ten frames must bring a turn
        // to that side, though not necessarily a finished one. A crow that does not turn stays at
        // its starting yaw of 0.
        EXPECT_EQ(yaw > 0.5f && yaw < 90, c.turns) << c.x << ", " << c.z << " yaw " << yaw;
        // The distance is kept up to date even at 6 and 8 m, where the crow does not turn.
        if (c.near) {
            EXPECT_NEAR(w.crow().distanceTarget, std::hypot(c.x, c.z), 1e-4f);
        }
    }
}

TEST(CrowControl, SettlesToIdleThreePointEightSecondsAfterItIsShown) {
    CrowWorld w;
    // 3.7 s and then 0.2 s more put the two checks on either side of the 3.8 s mark.
    w.runSeconds(3.7);
    EXPECT_FALSE(w.model().isPlaying("idle"));
    w.runSeconds(0.2);
    EXPECT_TRUE(w.model().isPlaying("idle"));
    // Hiding the parent hides the model with it, and the wait must start again from zero: 3.7 s
    // after the second showing, idle may not be playing yet.
    at(w, "CrowParent").setActive(false);
    at(w, "CrowParent").setActive(true);
    w.runSeconds(3.7);
    EXPECT_FALSE(w.model().isPlaying("idle")) << "shown again, it arrives again";
    w.runSeconds(0.2);
    EXPECT_TRUE(w.model().isPlaying("idle"));
}

TEST(CrowControl, TheDodgeIgnoresASecondStoneAndTheAttackASecondReach) {
    CrowWorld w;
    auto& c = w.crow();
    w.runFrames(1);
    // The latch and the cry are checked with no frame in between, so both must be set within the
    // call itself.
    c.CrowShot();
    EXPECT_TRUE(c.crowGetShot);
    EXPECT_TRUE(at(w, "CrowParent/Cry").activeSelf());
    w.runSeconds(0.2);
    c.CrowShot();  // ignored
    w.runSeconds(0.2);
    EXPECT_FALSE(c.crowGetShot) << "0.33 s after the first stone";
    EXPECT_FALSE(at(w, "CrowParent/Cry").activeSelf());
    // This third stone comes 0.4 s after the first, so its dodge runs to about 0.73 s. A timer
    // left by the ignored stone at 0.2 s would have cleared the latch at about 0.53 s, before the
    // check at 0.6 s.
    c.CrowShot();
    EXPECT_TRUE(c.crowGetShot) << "a stone after the dodge starts a new one";
    w.runSeconds(0.2);
    EXPECT_TRUE(c.crowGetShot) << "the ignored stone left no dodge of its own to end this one early";
    // Lets the third dodge run out before the attack begins.
    w.runSeconds(0.2);

    c.playerSteal = true;
    w.runFrames(1);
    EXPECT_TRUE(c.isAttacking);
    EXPECT_EQ(w.model().state("attack").speed, 3.0f);
    w.runSeconds(1.0);
    // Had this reach restarted the attack, the latch would hold until about 2.5 s; the check at
    // 1.6 s finds it released. The request is cleared as well, so it does not linger and set off
    // another attack.
    c.playerSteal = true;  // reaching in again
    w.runSeconds(0.6);
    EXPECT_FALSE(c.isAttacking) << "1.5 s after the first reach";
    EXPECT_FALSE(c.playerSteal);
    c.playerSteal = true;
    w.runFrames(1);
    EXPECT_TRUE(c.isAttacking) << "the next reach starts a new attack";
}

TEST(CrowControl, ADeadCrowDoesNothing) {
    CrowWorld w(3, 4);
    auto& c = w.crow();
    // Set before the other flags and the stone, so that each of them meets a crow already dead.
    // The player stands 5 m away, where a living crow would turn to him.
    c.crowDead = true;
    c.playerNear = true;
    c.playerSteal = true;
    c.CrowShot();
    w.runSeconds(4);
    EXPECT_FALSE(c.isAttacking);
    EXPECT_FALSE(c.crowGetShot);
    EXPECT_EQ(w.find("CrowParent")->transform().eulerAngles().y, 0.0f);
}

}  // namespace
