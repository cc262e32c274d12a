// The shotgun: the fire request against the shells and the 1.5 s cycle, the reload sound, the
// hit ray 0.15 s after the shot and the rows of its hit table, and the noise every shot leaves.
#include <gtest/gtest.h>

#include <functional>

#include "WeaponScene.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/house/FireplaceTimer.h"
#include "game/hunters/HexinaOrGranpaBreakWood.h"
#include "game/hunters/MoatMonsterControls.h"

using weapon_test::Json;
using weapon_test::Range;
using weapon_test::target;

namespace {

// One row of the press table: the shells loaded, an optional earlier shot, and what must hold
// after the last press. Note that readyToShoot is true while the gun cycles and false once it can
// fire.
struct ShotgunPressCase {
    const char* what;
    float shells;
    float pressAfterShot;  // < 0: no shot before the press
    float shellsAfter;
    int shots;  // shot sounds in all
    int clicks;
    bool cycling;  // readyToShoot after the press
};

TEST(Shotgun, APressFiresOnlyWithAShellAndOutsideTheCycle) {
    // With 2 shells the first pull leaves 1. A second pull at 1.0 s falls inside the 1.5 s cycle
    // and changes nothing, while at 1.6 s it fires and leaves 0. In the last row the first shot
    // empties the gun, so the press at 0.5 s clicks and clears readyToShoot without waiting for
    // the cycle to end.
    const ShotgunPressCase cases[] = {
        {"no shell: the empty click", 0, -1, 0, 0, 1, false},
        {"one shell", 1, -1, 0, 1, 0, true},
        {"two shells", 2, -1, 1, 1, 0, true},
        {"within the cycle the press is lost", 2, 1.0f, 1, 1, 0, true},
        {"after the cycle it fires again", 2, 1.6f, 0, 2, 0, true},
        {"an empty gun clicks even within the cycle and is ready at once", 1, 0.5f, 0, 1, 1, false},
    };
    for (const ShotgunPressCase& c : cases) {
        SCOPED_TRACE(c.what);
        Range w;
        // A new scene starts with one or two shells depending on its seed, so a test that counts
        // shells must set them itself.
        w.shells().HowMuchAmmo = c.shells;
        // A negative time skips the first pull, so the pull below is then the only one and meets a
        // gun at rest.
        if (c.pressAfterShot >= 0) {
            w.pullTrigger();
            w.runSeconds(c.pressAfterShot);
        }
        w.pullTrigger();
        EXPECT_FALSE(w.gun().shooting) << "every press is consumed";
        EXPECT_EQ(w.shells().HowMuchAmmo, c.shellsAfter);
        EXPECT_EQ(w.sounds("shotgunShot"), c.shots);
        EXPECT_EQ(w.sounds("shotgunEmpty"), c.clicks);
        EXPECT_EQ(w.gun().readyToShoot, c.cycling);
        EXPECT_FALSE(w.errors());
    }
}

TEST(Shotgun, TheGunStartsWithOneOrTwoShellsAsTheSeedFalls) {
    bool one = false, two = false;
    // It doesn't matter which seed gives which count. Each must give 1 or 2, and the twelve
    // together must show both.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Range w(Json::array(), seed);
        const float shells = w.shells().HowMuchAmmo;
        EXPECT_TRUE(shells == 1.0f || shells == 2.0f) << shells;
        one = one || shells == 1.0f;
        two = two || shells == 2.0f;
    }
    EXPECT_TRUE(one && two);
}

TEST(Shotgun, AShotPlaysItsClipsAndLeavesSmokeThatGoesTwoSecondsLater) {
    Range w;
    w.shells().HowMuchAmmo = 1;
    w.pullTrigger();
    EXPECT_TRUE(w.find("Gun")->get<engine::Animation>()->isPlaying("shotgunShootAnim"));
    EXPECT_TRUE(w.find("Arms")->get<engine::Animation>()->isPlaying("playerShootNew"));
    // These two flags run on different clocks: haveShot lasts for the whole 1.5 s cycle, bulletHit
    // only until the ray leaves at 0.15 s.
    EXPECT_TRUE(w.shells().haveShot);
    EXPECT_TRUE(w.gun().bulletHit);
    // This has to stop the test on failure, because the next line dereferences the smoke it finds
    // by name.
    ASSERT_EQ(w.count("Smoke(Clone)"), 1);
    EXPECT_EQ(w.byName("Smoke(Clone)")->transform().position(), w.find("Aim")->transform().position());
    // The two runs read the smoke at 1.9 s and 2.1 s, on either side of its two-second life.
    w.runSeconds(1.9);
    EXPECT_EQ(w.count("Smoke(Clone)"), 1);
    w.runSeconds(0.2);
    EXPECT_EQ(w.count("Smoke(Clone)"), 0);
}

TEST(Shotgun, TheGunReArmsOneAndAHalfSecondsAfterTheShot) {
    Range w;
    w.shells().HowMuchAmmo = 2;
    w.pullTrigger();
    // The flags are read at 1.45 s and again at 1.55 s, which pins the end of the cycle to within
    // a tenth of a second.
    w.runSeconds(1.45);
    EXPECT_TRUE(w.gun().readyToShoot);
    EXPECT_TRUE(w.shells().haveShot);
    w.runSeconds(0.1);
    EXPECT_FALSE(w.gun().readyToShoot);
    EXPECT_FALSE(w.shells().haveShot);
    // The timer must be back at exactly zero; a remainder would shorten the next cycle.
    EXPECT_EQ(w.shells().shootAgainTimer, 0.0f);
}

TEST(Shotgun, TheReloadSoundFollowsOnlyAShotThatLeftOneShell) {
    Range w;
    w.shells().HowMuchAmmo = 2;
    w.pullTrigger();
    // The checks fall at 0.65 s, 0.75 s and 1.55 s: just before the reload, just after it, and
    // past the end of the cycle, so that the next pull is accepted.
    w.runSeconds(0.65);
    EXPECT_EQ(w.sounds("shotgunLoad"), 0) << "not before 0.7 s";
    w.runSeconds(0.1);
    EXPECT_EQ(w.sounds("shotgunLoad"), 1);
    w.runSeconds(0.8);
    EXPECT_EQ(w.sounds("shotgunLoad"), 1) << "once a cycle";
    // The second shot leaves none.
    w.pullTrigger();
    ASSERT_EQ(w.sounds("shotgunShot"), 2);
    // Two seconds cover the whole second cycle. Its 0.7 s mark passes with no shell left, so the
    // count of reloads stays at 1.
    w.runSeconds(2);
    EXPECT_EQ(w.sounds("shotgunLoad"), 1);
}

TEST(Shotgun, EveryCycleThatEndsWithOneShellPlaysItsOwnReload) {
    Range w;
    w.shells().HowMuchAmmo = 2;
    w.pullTrigger();
    // The wait must exceed 1.5 s, or the next pull would be lost and no second reload could
    // follow.
    w.runSeconds(1.6);
    ASSERT_EQ(w.sounds("shotgunLoad"), 1);
    // A shell picked up between the shots: the next shot leaves one again.
    w.shells().HowMuchAmmo = 2;
    w.pullTrigger();
    w.runSeconds(0.8);
    EXPECT_EQ(w.sounds("shotgunLoad"), 2);
    // One picked up while it cycles, before the reload: two are loaded, nothing to reload.
    w.runSeconds(0.8);
    // This pull comes 1.6 s after the previous one and takes the last shell, so without the
    // pick-ups below this cycle would have no reload at all.
    w.pullTrigger();
    ASSERT_EQ(w.shells().HowMuchAmmo, 0.0f);
    w.shells().HowMuchAmmo = 1;
    w.runSeconds(0.3);
    // The count is judged when the reload is due, not when the shot is fired. It is 1 at 0.3 s but
    // 2 by the 0.7 s mark, so the sound stays at two plays.
    w.shells().HowMuchAmmo = 2;
    w.runSeconds(0.6);
    EXPECT_EQ(w.sounds("shotgunLoad"), 2);
}

TEST(Shotgun, TheShellIconsFollowTheWholeCounts) {
    const struct {
        float shells;
        bool first, second;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const auto& c : cases) {
        Range w;
        w.shells().HowMuchAmmo = c.shells;
        // The icons are refreshed by the frame update, so a new count shows only after a frame has
        // run.
        w.runFrames(1);
        EXPECT_EQ(w.shown("Ammo1"), c.first) << c.shells;
        EXPECT_EQ(w.shown("Ammo2"), c.second) << c.shells;
        // Any other value leaves them as they are.
        w.shells().HowMuchAmmo = 1.5f;
        // The icons react to the exact values 0, 1 and 2. With 1.5 they keep the state of the
        // previous frame, whichever of the three that was.
        w.runFrames(1);
        EXPECT_EQ(w.shown("Ammo1"), c.first) << c.shells;
        EXPECT_EQ(w.shown("Ammo2"), c.second) << c.shells;
    }
}

TEST(Shotgun, TheFireButtonStoresTheRequest) {
    Range w(Json::array(
        {{{"name", "FireButton"},
          {"components",
           {{{"type", "Button"}},
            {{"type", "shootGunButton"}, {"shootHolder", "@Gun"}, {"btn1", "@FireButton#Button"}}}}}}));
    w.shells().HowMuchAmmo = 1;
    w.runFrames(1);
    w.find("FireButton")->get<engine::Button>()->onClick.invoke();
    // The click itself fires nothing. It only sets the request, which the gun consumes in the next
    // frame, hence the frame before the sound is counted.
    EXPECT_TRUE(w.gun().shooting);
    w.runFrames(1);
    EXPECT_EQ(w.sounds("shotgunShot"), 1);
}

// --- the hit ray ---------------------------------------------------------------------------

TEST(ShotgunHit, TheRayLeavesAfterAFifteenthOfASecondAndLeavesItsImpactAtTheHit) {
    Range w(Json::array({target("Wall", 0)}));
    w.shells().HowMuchAmmo = 1;
    w.pullTrigger();
    // The ray is due at 0.15 s, so the state is read at 0.12 s and at 0.17 s.
    w.runSeconds(0.12);
    EXPECT_TRUE(w.gun().bulletHit);
    EXPECT_EQ(w.count("Impact(Clone)"), 0);
    w.runSeconds(0.05);
    EXPECT_FALSE(w.gun().bulletHit);
    // As with the cycle timer, the delay must restart from zero, or the next shot's ray would
    // leave early.
    EXPECT_EQ(w.gun().shootHitTime, 0.0f);
    ASSERT_EQ(w.count("Impact(Clone)"), 1);
    const auto at = w.byName("Impact(Clone)")->transform().position();
    EXPECT_NEAR(at.z, 5.5f, 1e-3f) << "on the target's face";
    EXPECT_NEAR(at.y, 1.5f, 1e-3f);
    // By now the impact is a little over two seconds old and must have removed itself.
    w.runSeconds(2.1);
    EXPECT_EQ(w.count("Impact(Clone)"), 0);
}

TEST(ShotgunHit, AMissEndsTheShotAndNothingTheAimCrossesLaterIsHit) {
    Range w(Json::array({target("HexinaBody", 0, "hexina")}));
    w.shells().HowMuchAmmo = 2;
    // The target stands in the lane all along; only the aim makes this shot miss.
    w.aimAtSky();
    w.pullTrigger();
    w.runSeconds(0.2);
    EXPECT_FALSE(w.gun().bulletHit) << "a miss leaves nothing pending";
    EXPECT_EQ(w.gun().shootHitTime, 0.0f);
    EXPECT_EQ(w.count("Impact(Clone)"), 0);
    // The aim comes down across her.
    w.find("Aim")->transform().setEulerAngles({0, 0, 0});
    // This brings the time to 1.7 s, long enough to expose a ray still pending from the first
    // shot, and enough for the gun to fire again.
    w.runSeconds(1.5);
    EXPECT_FALSE(w.hexina().hitByGun);
    // The next shot waits its own 0.15 s.
    w.pullTrigger();
    ASSERT_EQ(w.sounds("shotgunShot"), 2);
    EXPECT_FALSE(w.hexina().hitByGun);
    w.runSeconds(0.2);
    EXPECT_TRUE(w.hexina().hitByGun);
}

TEST(ShotgunHit, NothingBeyondTheRangeIsHit) {
    Json far = target("HexinaBody", 0, "hexina");
    // Only the depth differs from the other targets: x and y keep her on the line of the aim, so
    // distance alone decides the miss.
    far["position"] = weapon_test::vec(0, 1.5f, 51);
    Range w(Json::array({far}));
    w.shells().HowMuchAmmo = 1;
    w.pullTrigger();
    w.runSeconds(0.3);
    EXPECT_FALSE(w.hexina().hitByGun);
    EXPECT_FALSE(w.gun().bulletHit);
}

// One shot per case at the lane's target; what the row does.
struct RowCase {
    const char* what;
    // An empty object means that no target is added and the shot goes down the window's lane
    // instead.
    Json target;
    std::function<void(Range&)> expect;
};

TEST(ShotgunHit, EveryRowOfTheHitTableActsOnItsTarget) {
    Json block = target("BlockSkiva", 0);
    // The body starts kinematic so that the expectation further down can see the shot release it.
    block["components"].push_back({{"type", "Rigidbody"}, {"isKinematic", true}});
    block["components"].push_back({{"type", "HexinaOrGranpaBreakWood"}});
    Json crate = target("Crate", 0);
    // Without gravity the shot is the only thing that sets the crate moving, so its velocity shows
    // the push alone.
    crate["components"].push_back({{"type", "Rigidbody"}, {"useGravity", false}, {"mass", 2}});
    const RowCase cases[] = {
        {"the old woman is knocked out", target("HexinaBody", 0, "hexina"),
         [](Range& w) {
             EXPECT_TRUE(w.hexina().hitByGun);
             EXPECT_FALSE(w.granpa().hitByGun);
             // The same hunter also has a stun, used by the slingshot's stones, so the test makes
             // sure that the two outcomes stay apart.
             EXPECT_FALSE(w.hexina().getStunned) << "a shot never only stuns";
         }},
        {"the old man is knocked out", target("GranpaBody", 0, "granpa"),
         [](Range& w) {
             EXPECT_TRUE(w.granpa().hitByGun);
             EXPECT_FALSE(w.hexina().hitByGun);
         }},
        {"the sleeping old man is knocked out", target("Sofa", 0, "granpasoffa"),
         [](Range& w) { EXPECT_TRUE(w.granpa().hitByGun); }},
        {"the nest kills the crow and sends both hunters raging", target("Nest", 0, "crownest"),
         [](Range& w) {
             EXPECT_FALSE(w.shown("Crow"));
             EXPECT_TRUE(w.shown("CrowFeathers"));
             EXPECT_TRUE(w.find("GameController")->get<FireplaceTimer>()->crowDead);
             EXPECT_TRUE(w.hexina().playerHaveTeddy);
             EXPECT_TRUE(w.granpa().playerHaveTeddy);
         }},
        {"the moat monster is stunned", target("MonsterBody", 0, "monster"),
         [](Range& w) { EXPECT_TRUE(w.find("Monster")->get<MoatMonsterControls>()->hitByGun); }},
        {"the ticket robot takes the hit", target("RobotBody", 0, "robot"), [](Range&) {}},
        {"the ticket-room window breaks", Json::object(),
         [](Range& w) {
             EXPECT_FALSE(w.shown("Subway_TicketRoomWindow"));
             EXPECT_TRUE(w.shown("BrokenWindow"));
         }},
        {"the wooden block falls and its board goes quiet", block,
         [](Range& w) {
             auto b = w.find("BlockSkiva");
             EXPECT_FALSE(b->get<engine::Rigidbody>()->isKinematic);
             EXPECT_FALSE(b->get<HexinaOrGranpaBreakWood>()->enabled());
         }},
        {"a body is pushed along the shot", crate,
         [](Range& w) {
             const auto v = w.find("Crate")->get<engine::Rigidbody>()->velocity;
             EXPECT_GT(v.z, 1.0f);
             EXPECT_NEAR(v.x, 0.0f, 1e-3f);
         }},
        {"a plain wall takes only the impact", target("Wall", 0),
         [](Range& w) {
             EXPECT_FALSE(w.hexina().hitByGun || w.granpa().hitByGun);
             EXPECT_TRUE(w.shown("Crow"));
             EXPECT_EQ(w.count("Impact(Clone)"), 1);
         }},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new scene, because a dead crow or a hunter knocked out by one row would
        // spoil the checks of the next.
        Range w(c.target.empty() ? Json::array() : Json::array({c.target}));
        if (c.target.empty()) w.aimAt(weapon_test::kWindowLane);
        w.shells().HowMuchAmmo = 1;
        w.pullTrigger();
        // The ray has left by 0.25 s, while the impact it made is still in the scene for the
        // wall's row to count.
        w.runSeconds(0.25);
        c.expect(w);
        // For the ticket robot, whose own expectation is empty, this is the only check: the hit
        // must raise no error.
        EXPECT_FALSE(w.errors());
    }
}

TEST(ShotgunHit, OnlyTheFirstGasCanOfTheSceneGoesUp) {
    Json cans = Json::array();
    // The cans stand three apart, so a shot down one lane cannot touch the other. CanA is added
    // first.
    for (const float x : {0.0f, 3.0f}) {
        const std::string name = x == 0.0f ? "CanA" : "CanB";
        Json can = target(name, x, "gascan");
        can["components"].push_back({{"type", "Renderer"}});
        can["components"].push_back(
            {{"type", "explode"}, {"explosion", "@" + name + "/Blast"}, {"parent", "@" + name}});
        // The blast starts inactive, so finding it active later means that the can has gone up.
        can["children"] = Json::array({{{"name", "Blast"}, {"active", false}}});
        cans.push_back(can);
    }
    Range w(cans);
    w.shells().HowMuchAmmo = 2;
    w.pullTrigger();
    w.runSeconds(0.25);
    const auto blast = [&](const char* can) {
        // Both cans have a child called Blast, so it is looked up below its own can and not by
        // name in the whole scene.
        return w.find(can)->transform().find("Blast")->gameObject().activeSelf();
    };
    EXPECT_TRUE(blast("CanA"));
    EXPECT_FALSE(w.find("CanA")->get<engine::Renderer>()->enabled());
    EXPECT_TRUE(w.gun().shootingOnGascan);
    // The first shot is 1.75 s old after this, so the gun is ready for the second can.
    w.runSeconds(1.5);
    w.aimAt(3);
    w.pullTrigger();
    w.runSeconds(0.25);
    ASSERT_EQ(w.sounds("shotgunShot"), 2);
    // The first impact appeared at 0.15 s and is counted at about 2.0 s, just before it goes. A
    // longer wait above would leave only one here.
    EXPECT_EQ(w.count("Impact(Clone)"), 2) << "the second can is hit";
    EXPECT_FALSE(blast("CanB"));
    EXPECT_TRUE(w.find("CanB")->get<engine::Renderer>()->enabled());
}

TEST(ShotgunHit, ARowWithoutItsReferenceIsLoggedAndTheOthersStillAct) {
    Range w(Json::array({target("Nest", 0, "crownest")}));
    // The reference is cleared after the scene is built, so the row meets the null only when the
    // ray strikes the nest.
    w.gun().crow = nullptr;
    w.shells().HowMuchAmmo = 1;
    w.pullTrigger();
    w.runSeconds(0.25);
    EXPECT_TRUE(w.logged("crow"));
    // The feathers and both hunters' rage belong to the same row as the crow, so one null
    // reference must not cut the row short.
    EXPECT_TRUE(w.shown("CrowFeathers"));
    EXPECT_TRUE(w.hexina().playerHaveTeddy);
    EXPECT_TRUE(w.granpa().playerHaveTeddy);
    EXPECT_FALSE(w.gun().bulletHit) << "the shot is over all the same";
    EXPECT_EQ(w.count("Impact(Clone)"), 1);
}

TEST(ShotgunNoise, EveryShotLeavesTheNoiseThatCallsBothHunters) {
    Range w;
    w.shells().HowMuchAmmo = 1;
    w.pullTrigger();
    ASSERT_EQ(w.count("ShotNoise(Clone)"), 1);
    // The position is compared right after the shot, before the noise object has had time to fall
    // away from its drop point.
    EXPECT_EQ(w.byName("ShotNoise(Clone)")->transform().position(),
              w.find("NoiseDrop")->transform().position());
    EXPECT_FALSE(w.hexina().hexinaHearObject) << "only its landing calls them";
    // One second gives the object time to fall and land, which is what sets the hunters' flags.
    w.runSeconds(1.0);
    EXPECT_TRUE(w.hexina().hexinaHearObject);
    EXPECT_TRUE(w.granpa().hexinaHearObject);
    // One landing leaves a single marker, although two hunters hear it.
    EXPECT_EQ(w.count("HexinaGranpaHearObj(Clone)"), 1);
    EXPECT_FALSE(w.errors());
}

}  // namespace
