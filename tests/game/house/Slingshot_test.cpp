// The slingshot: fire requests against the stones and the 1 s cycle, the icons and the reload,
// the fired stone's flight and what it does to what it meets, and the stone spawner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "WeaponScene.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/StoneHitTrigger.h"

using weapon_test::Json;
using weapon_test::Range;
using weapon_test::target;

namespace {

// The name a fired stone has in the scene. The spawner's stones are called Stone(Clone), so the
// two kinds are counted apart.
constexpr const char* kStone = "StoneShoot(Clone)";

// Ready to fire: the slingshot in the hand with `stones` stones.
void holding(Range& w, float stones) {
    // A request is dropped in the next frame unless this flag is set, so stones alone would not be
    // enough to fire.
    w.hand().handslingshot = true;
    w.sling().HowMuchStones = stones;
}

// Sets the request directly and runs one frame, in which the slingshot either fires and clears it
// or leaves it stored. Callers read the flag afterwards to tell which.
void press(Range& w) {
    w.sling().shooting = true;
    w.runFrames(1);
}

// Runs frame by frame until the stones fall below `stones`; the seconds that took, or -1.
double secondsUntilFewerThan(Range& w, float stones, double limit) {
    const double from = w.engine.time().time();
    // The time is measured in whole frames, so callers have to allow for some tolerance around the
    // expected moment.
    while (w.engine.time().time() - from < limit) {
        w.runFrames(1);
        if (w.sling().HowMuchStones < stones) return w.engine.time().time() - from;
    }
    // A negative result cannot be mistaken for a wait: it fails the caller's lower bound.
    return -1;
}

TEST(Slingshot, AShotTakesAStoneAndLaunchesItFromTheShootPoint) {
    Range w;
    holding(w, 2);
    press(w);
    EXPECT_EQ(w.sling().HowMuchStones, 1.0f);
    EXPECT_FALSE(w.sling().shooting);
    EXPECT_TRUE(w.sling().haveShot);
    EXPECT_EQ(w.sounds("slingshotShot"), 1);
    EXPECT_TRUE(w.find("Slingshot")->get<engine::Animation>()->isPlaying("slingshotShoot"));
    ASSERT_EQ(w.count(kStone), 1);
    const auto at = w.byName(kStone)->transform().position();
    // Only the launch frame has run, so the stone must still be in line with the shoot point.
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.5f, 1e-4f);
    EXPECT_FALSE(w.errors());
}

TEST(Slingshot, APressWithinTheCycleFiresOneSecondAfterTheLastShot) {
    Range w;
    holding(w, 2);
    press(w);
    w.runSeconds(0.3);
    press(w);
    EXPECT_TRUE(w.sling().shooting) << "stored while the shot cycles";
    const double waited = secondsUntilFewerThan(w, 1, 2);
    // The second press comes about 0.3 s into the 1 s cycle, so about 0.7 s remain. The bounds
    // leave 0.05 s on either side for the frames.
    EXPECT_GT(waited, 0.65);
    EXPECT_LT(waited, 0.75) << "fires as the cycle ends, 1 s after the first shot";
    // The first stone is only about a second old here and has met nothing, so it is still flying
    // and counts along with the second.
    EXPECT_EQ(w.count(kStone), 2);
}

TEST(Slingshot, APressWithoutAStoneFiresAsSoonAsOneIsPickedUp) {
    Range w;
    holding(w, 0);
    press(w);
    // Two seconds outlast a full cycle, so only the lack of a stone can be holding the request
    // back.
    w.runSeconds(2);
    EXPECT_TRUE(w.sling().shooting);
    EXPECT_EQ(w.count(kStone), 0);
    w.sling().HowMuchStones = 1;  // as the pick-up adds it
    w.runFrames(1);
    EXPECT_EQ(w.sling().HowMuchStones, 0.0f);
    EXPECT_EQ(w.count(kStone), 1);
}

TEST(Slingshot, AStoredRequestGoesWithTheSlingshotWhenItLeavesTheHand) {
    const struct {
        const char* what;
        float stones;
        bool shotFirst;
    } cases[] = {{"waiting for a stone", 0, false}, {"waiting for the cycle", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Range w;
        holding(w, c.stones);
        // With 2 stones this shot leaves one and starts the cycle, so the later press is held back
        // by the cycle and not by an empty slingshot.
        if (c.shotFirst) press(w);
        // This is 1 when a shot was fired first and 0 otherwise. The final check compares against
        // it, so the earlier stone isn't taken for a new one.
        const int before = w.count(kStone);
        w.runSeconds(0.2);
        press(w);
        ASSERT_TRUE(w.sling().shooting);
        w.hand().handslingshot = false;
        // One frame out of the hand is enough to drop the request.
        w.runFrames(1);
        EXPECT_FALSE(w.sling().shooting);
        // Back in the hand, with a stone and the cycle over: nothing fires by itself.
        w.hand().handslingshot = true;
        w.sling().HowMuchStones = 1;
        // This outlasts the rest of the cycle, yet keeps an earlier stone below its three-second
        // life, so the count of stones stays comparable.
        w.runSeconds(1.5);
        EXPECT_EQ(w.sling().HowMuchStones, 1.0f);
        EXPECT_EQ(w.count(kStone), before);
    }
}

TEST(Slingshot, TheIconsAndIndicatorsFollowTheWholeCount) {
    const struct {
        float stones;
        bool s1, s2, s3, ready, button;
    } cases[] = {
        {0, false, false, false, false, false},
        {1, true, false, false, true, true},
        {2, true, true, false, true, true},
        {3, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stones);
        Range w;
        // The button is switched on by hand first, so the row without stones shows that the
        // slingshot really hides it.
        w.find("Icons")->transform().find("SlingshotButton")->gameObject().setActive(true);
        holding(w, c.stones);
        w.runFrames(1);
        EXPECT_EQ(w.shown("Stone1"), c.s1);
        EXPECT_EQ(w.shown("Stone2"), c.s2);
        EXPECT_EQ(w.shown("Stone3"), c.s3);
        EXPECT_EQ(w.shown("Ready"), c.ready);
        // The two indicators exclude each other: exactly one of them is shown for every count.
        EXPECT_EQ(w.shown("NotReady"), !c.ready);
        EXPECT_EQ(w.shown("SlingshotButton"), c.button);
    }
}

TEST(Slingshot, AStoneTakenWithoutTheSlingshotInHandLoadsNothing) {
    const struct {
        bool inHand;
        int reloads;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inHand);
        Range w;
        w.hand().handslingshot = c.inHand;
        // A frame runs before the stone arrives, so the hand's state is already in place when the
        // count changes.
        w.runFrames(1);
        w.sling().HowMuchStones = 1;
        w.runFrames(2);
        EXPECT_EQ(w.sounds("slingshotLoad"), c.reloads);
        EXPECT_EQ(w.shown("SlingshotButton"), c.inHand);
        // The flag ends up set in both cases, so it doesn't tell whether the reload was heard; the
        // sound count does.
        EXPECT_TRUE(w.sling().animPlayed);
    }
}

TEST(Slingshot, ThePlayerSeesItIsNotReadyWhileTheShotCycles) {
    Range w;
    // Two stones remain after the shot, so a slingshot shown as not ready can only be due to the
    // cycle.
    holding(w, 3);
    press(w);
    w.runSeconds(0.5);
    EXPECT_FALSE(w.shown("Ready"));
    EXPECT_TRUE(w.shown("NotReady"));
    // This brings the time to just over 1 s, when haveShot clears and the indicators swap back.
    w.runSeconds(0.55);
    EXPECT_FALSE(w.sling().haveShot);
    EXPECT_TRUE(w.shown("Ready"));
    EXPECT_FALSE(w.shown("NotReady"));
}

TEST(Slingshot, TheReloadPlaysAtSevenTenthsWhileStonesRemain) {
    const struct {
        float stones;
        int reloads;  // in the cycle of one shot
    } cases[] = {
        {3, 1},
        // One left: the cycle's reload, the icons' once more on the next frame, and once more when
        // the cycle ends and the icons play it again.
        {2, 3},
        {1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stones);
        Range w;
        holding(w, c.stones);
        press(w);
        // The first check comes just before the 0.7 s mark. The next one, at about 1.25 s, lies
        // beyond the end of the cycle and so includes the plays that its end sets off.
        w.runSeconds(0.65);
        EXPECT_EQ(w.sounds("slingshotLoad"), 0);
        w.runSeconds(0.6);
        EXPECT_EQ(w.sounds("slingshotLoad"), c.reloads);
        // Another second with nothing fired shows that the icons don't go on repeating the sound.
        w.runSeconds(1);
        EXPECT_EQ(w.sounds("slingshotLoad"), c.reloads) << "and no more once the cycle is over";
    }
}

TEST(Slingshot, TheWindowRayBreaksAWindowWithinFiveAtTheShot) {
    const struct {
        float z;
        bool atOnce;
    } cases[] = {{2, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        Range w;
        holding(w, 1);
        // Moving the aim from z 0 to z 2 brings the window within the ray's reach of five, so the
        // same window serves both rows.
        w.find("SlingAim")->transform().setPosition({weapon_test::kWindowLane, 1.5f, c.z});
        press(w);
        // Only the frame of the shot has run, too little for the stone to cross the gap, so a
        // window broken by now was broken by the ray.
        EXPECT_EQ(!w.shown("Subway_TicketRoomWindow"), c.atOnce);
        EXPECT_EQ(w.shown("BrokenWindow"), c.atOnce);
        // Farther off the stone breaks it when it gets there.
        w.runSeconds(1);
        EXPECT_FALSE(w.shown("Subway_TicketRoomWindow"));
        EXPECT_TRUE(w.shown("BrokenWindow"));
        EXPECT_FALSE(w.errors());
    }
}

// --- the fired stone -----------------------------------------------------------------------

struct GroupCase {
    const char* what;
    Json target;
    std::function<void(Range&)> expect;
};

TEST(Stone, EachGroupActsOnWhatTheStoneStrikes) {
    // The stone's effect depends on the target's name as well as its tag: the same tag means a
    // knock-out on a head and a stun on a body.
    const auto named = [](const char* name, const char* tag = "Untagged") { return target(name, 0, tag); };
    const GroupCase cases[] = {
        {"the old woman's head knocks her out", named("Bip01 Head", "hexina"),
         [](Range& w) {
             EXPECT_TRUE(w.hexina().hitByGun);
             EXPECT_FALSE(w.hexina().getStunned);
         }},
        {"her body stuns her", named("HexinaBody", "hexina"),
         [](Range& w) {
             EXPECT_TRUE(w.hexina().getStunned);
             EXPECT_FALSE(w.hexina().hitByGun);
         }},
        {"the old man's head knocks him out", named("granpaHead", "granpa"),
         [](Range& w) {
             EXPECT_TRUE(w.granpa().hitByGun);
             EXPECT_FALSE(w.granpa().getStunned);
             EXPECT_FALSE(w.hexina().hitByGun);
         }},
        {"his body stuns him", named("GranpaBody", "granpa"),
         [](Range& w) {
             EXPECT_TRUE(w.granpa().getStunned);
             EXPECT_FALSE(w.granpa().hitByGun);
         }},
        {"the groups of both hunters are tested for one collider", named("Bip01 Head", "granpa"),
         [](Range& w) {
             // The name matches the old woman's head while the tag belongs to the old man, so a
             // single contact knocks her out and stuns him. The first match must not end the tests
             // for the other hunter.
             EXPECT_TRUE(w.hexina().hitByGun);
             EXPECT_TRUE(w.granpa().getStunned);
         }},
        {"his head asleep kills him in his sleep", named("granpaHeadSleep", "granpasoffa"),
         [](Range& w) {
             EXPECT_TRUE(w.granpa().hitByGun);
             EXPECT_EQ(w.granpa().Sleepingtimer, 30.0f) << "the head's row stops the rest";
         }},
        {"the sofa wakes him", named("Sofa", "granpasoffa"),
         [](Range& w) {
             // Zero is the mark of waking him: the timer was set to 30 before the shot, and rows
             // that leave him asleep find it still at 30.
             EXPECT_EQ(w.granpa().Sleepingtimer, 0.0f);
             EXPECT_FALSE(w.granpa().hitByGun);
         }},
        {"the nest makes the crow dodge", named("Nest", "crownest"), [](Range&) {}},
        {"the robot takes the hit", named("RobotBody", "robot"), [](Range&) {}},
        {"anything else is only struck", named("Wall"),
         [](Range& w) {
             EXPECT_FALSE(w.hexina().hitByGun || w.hexina().getStunned);
             EXPECT_FALSE(w.granpa().hitByGun || w.granpa().getStunned);
             EXPECT_EQ(w.granpa().Sleepingtimer, 30.0f);
             EXPECT_TRUE(w.shown("Subway_TicketRoomWindow"));
         }},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        Range w(Json::array({c.target}));
        // The timer gets a value other than zero so that a reset by the stone can be told from a
        // timer that was never touched.
        w.granpa().Sleepingtimer = 30.0f;
        holding(w, 1);
        press(w);
        // One second is enough for the flight to the target but well short of the three seconds
        // after which a stone goes by itself, so its absence is due to the contact.
        w.runSeconds(1);
        c.expect(w);
        EXPECT_EQ(w.count(kStone), 0) << "gone at its first contact";
        EXPECT_EQ(w.count("StoneImpact(Clone)"), 1);
        EXPECT_FALSE(w.errors());
    }
}

TEST(Stone, AVaseIsPushedAwayFromThePlayerOnceAStone) {
    // A trigger vase without gravity: the stone flies through it and only the push moves it.
    Json vase = {{"name", "Vase"},
                 {"tag", "vas"},
                 {"position", weapon_test::vec(0, 1.5f, 6)},
                 {"components",
                  {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", weapon_test::vec(1, 1, 1)}},
                   {{"type", "Rigidbody"}, {"mass", 10}, {"useGravity", false}}}}};
    Range w(Json::array({vase}));
    holding(w, 1);
    press(w);
    w.runSeconds(1);
    // 50 × (0, 0, 9) for one step of a body of 10.
    const auto v = w.find("Vase")->get<engine::Rigidbody>()->velocity;
    // A force of 450 on a mass of 10 accelerates by 45, which over one physics step of 0.02 s
    // gives 0.9. A second push would make it 1.8, far outside the tolerance.
    EXPECT_NEAR(v.z, 0.9f, 0.05f) << "both of the stone's colliders pass it, one push";
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_NEAR(v.y, 0.0f, 1e-3f);
}

TEST(Stone, ItFliesStraightOnAndLeavesItsImpactStandingOnTheWall) {
    Range w(Json::array({target("Wall", 0)}));
    // The stone is created straight from its template, without the slingshot, so its flight is
    // tested alone. With no rotation it heads along positive z.
    auto stone = engine::instantiate(w.storedTemplate("StoneShoot"), {0, 1.5f, 0}, engine::math::identity());
    ASSERT_TRUE(stone);
    w.runFrames(3, 0.02f);
    // Three steps of 0.02 s at ten units a second make 0.6.
    EXPECT_NEAR(stone->transform().position().z, 0.6f, 1e-3f) << "10 a second, each physics step";
    // Falling freely for 0.06 s would cost about 0.02 of height, twenty times the tolerance, so
    // this shows that the stone doesn't drop.
    EXPECT_NEAR(stone->transform().position().y, 1.5f, 1e-3f);
    w.runSeconds(1);
    // The handle turns false once its object is destroyed, so it can be tested without searching
    // for the stone by name.
    EXPECT_FALSE(stone);
    auto impact = w.byName("StoneImpact(Clone)");
    ASSERT_TRUE(impact);
    EXPECT_NEAR(impact->transform().position().z, 5.5f, 0.1f) << "at the wall";
    const engine::Vec3 up = impact->transform().up();
    // The wall's face looks toward negative z, so an impact standing on it has its up axis at -1
    // there.
    EXPECT_NEAR(up.z, -1.0f, 1e-3f) << "along the wall's normal, back toward the shooter";
}

TEST(Stone, AStoneThatMeetsNothingIsGoneAfterThreeSeconds) {
    Range w;
    auto stone = engine::instantiate(w.storedTemplate("StoneShoot"), {0, 1.5f, 0}, engine::math::identity());
    // The stone is checked at 2.9 s and 3.1 s, on either side of its three-second life.
    w.runSeconds(2.9);
    EXPECT_TRUE(stone);
    w.runSeconds(0.2);
    EXPECT_FALSE(stone);
    // Running out of time is not a contact, so the stone must go without leaving an impact.
    EXPECT_EQ(w.count("StoneImpact(Clone)"), 0);
}

// --- the spawner ---------------------------------------------------------------------------

TEST(StoneSpawner, OneStoneAtATimeWithinItsBox) {
    Json spawner = {{"name", "Spawner"},
                    {"components",
                     {{{"type", "StoneSpawner"},
                       {"stone", "$Stone"},
                       {"center", weapon_test::vec(10, 2, 10)},
                       {"size", weapon_test::vec(1, 0, 2)},
                       {"timerStart", 1},
                       {"timer", 0.5}}}}};
    Range w(Json::array({spawner}));
    // The first stone is due after timerStart, 1 s, so the scene is checked at 0.9 s and at 1.1 s.
    w.runSeconds(0.9);
    EXPECT_EQ(w.count("Stone(Clone)"), 0);
    w.runSeconds(0.2);
    ASSERT_EQ(w.count("Stone(Clone)"), 1);
    const auto at = w.byName("Stone(Clone)")->transform().position();
    // The checks allow the whole size on either side of the centre: x from 9 to 11 and z from 8 to
    // 12. The size in y is 0, so the height must be exactly 2.
    EXPECT_LE(std::abs(at.x - 10), 1.0f);
    EXPECT_EQ(at.y, 2.0f);
    EXPECT_LE(std::abs(at.z - 10), 2.0f);
    // However long it lies there, no second stone comes.
    w.runSeconds(5);
    EXPECT_EQ(w.count("Stone(Clone)"), 1);
    // Picked up: the next round lays a new one, each somewhere else in the box.
    float lowest = at.z, highest = at.z;
    for (int i = 0; i < 12; ++i) {
        auto taken = w.byName("Stone(Clone)");
        engine::destroy(taken);
        // A little more than one 0.5 s round, so the replacement has arrived but the wait proves
        // nothing slower.
        w.runSeconds(0.6);
        ASSERT_EQ(w.count("Stone(Clone)"), 1);
        // The old handle must be dead; otherwise the single stone counted above could be the one
        // that was taken.
        EXPECT_FALSE(taken);
        const auto next = w.byName("Stone(Clone)")->transform().position();
        EXPECT_LE(std::abs(next.x - 10), 1.0f);
        EXPECT_LE(std::abs(next.z - 10), 2.0f);
        lowest = std::min(lowest, next.z);
        highest = std::max(highest, next.z);
    }
    // The first stone and the twelve after it must span more than a quarter of the 4 units allowed
    // in z. A spawner that used one fixed spot would give 0.
    EXPECT_GT(highest - lowest, 1.0f) << "spread over the box";
    w.runSeconds(3);
    EXPECT_EQ(w.count("Stone(Clone)"), 1);
}

}  // namespace
