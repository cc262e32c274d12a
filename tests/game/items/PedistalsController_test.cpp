// The weighted pedestals and the turntable: sinking and rising, the stops at 100 and 250, the way
// back to the 2 degree rest, a dry vase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ObjectAt.h"
#include "engine/math/Math.h"
#include "game/items/PedistalsController.h"
#include "support/Fixture.h"

namespace {

// The turntable's parent turns world up into its local z, as the scene must set it up.
std::string pedestalScene(float restAngle = 2, bool withPedestal1 = true) {
    // The rest angle and the reference to the first pedestal are spliced in between pieces of raw
    // string. Without that pedestal the field holds null, though Holder/Pedistal1 itself stays in
    // the scene.
    return std::string(R"({"objects": [
  {"name": "GameController", "components": [{"type": "PedistalsController",
     "pedistal1": )") +
           (withPedestal1 ? "\"@Holder/Pedistal1\"" : "null") + R"(, "pedistal2": "@Holder/Pedistal2",
     "snurrSkiva": "@TurntableMount/Snurrskiva",
     "ped1_Sound": "@Ped1Sound", "ped2_Sound": "@Ped2Sound", "snurrskiva_Sound": "@SnurrSound"}]},
  {"name": "Holder", "position": [-5, 2, 1], "children": [
     {"name": "Pedistal1", "position": [4.212574, -1.4, 6.308773]},
     {"name": "Pedistal2", "position": [3.416454, -1.4, 6.308773]}]},
  {"name": "TurntableMount", "position": [0, 1, 4], "rotation": [-90, 0, 0], "children": [
     {"name": "Snurrskiva", "rotation": [0, 0, )" +
           std::to_string(restAngle) + R"(]}]},
  {"name": "Ped1Sound", "active": false},
  {"name": "Ped2Sound", "active": false},
  {"name": "SnurrSound", "active": false}
]})";
}

struct PedestalWorld {
    fixture::World w;
    engine::Ref<PedistalsController> ped;

    explicit PedestalWorld(float restAngle = 2, bool withPedestal1 = true) {
        w.load(pedestalScene(restAngle, withPedestal1));
        ped = w.find("GameController")->get<PedistalsController>();
        w.runFrames(1);
    }
    // Local height, so the holder's own y of 2 does not enter: rest is -1.4 and fully down is
    // -1.5.
    float height(int n) const {
        return w.find("Holder/Pedistal" + std::to_string(n))->transform().localPosition().y;
    }
    float angle() const { return w.find("TurntableMount/Snurrskiva")->transform().localEulerAngles().z; }
    // The sound objects start inactive and the engine's find would miss them, so the path goes
    // through objectAt, which throws on a wrong name instead of reporting false.
    bool on(const char* sound) const { return items_test::objectAt(w, sound).activeSelf(); }
    // Runs frames until `done` holds (at most `limit` seconds); the seconds it took.
    template <class Done>
    double runUntil(Done done, double limit = 10, float frame = 1.0f / 60) {
        // Measures game time, not wall time. A condition that already holds gives 0 without
        // running a frame; one that does not come true gives about the limit, so a caller's time
        // check fails instead of the test hanging.
        const double start = w.engine.time().time();
        while (!done() && w.engine.time().time() - start < limit) w.runFrames(1, frame);
        return w.engine.time().time() - start;
    }
};

TEST(Pedestals, AFilledVaseSinksItsPedestalInAboutThreeSecondsAndTakingItLetsItRise) {
    PedestalWorld p;
    p.ped->vas1InPlace = p.ped->vas1Water = true;
    p.w.runFrames(2);
    EXPECT_LT(p.height(1), -1.4f);
    EXPECT_TRUE(p.on("Ped1Sound"));
    EXPECT_FALSE(p.on("Ped2Sound"));
    const double sink = p.runUntil([&] { return p.ped->pedistal1OK; });
    // The way down is 0.1 units at 0.03 units a second, 3.33 s. The two frames already run above
    // take 0.033 s off the measured time, which the tolerance of 0.05 covers.
    EXPECT_NEAR(sink, 0.1 / 0.03, 0.05);
    EXPECT_LE(p.height(1), -1.5f);
    EXPECT_TRUE(p.ped->snurrSkiva1Snurra);
    EXPECT_FALSE(p.on("Ped1Sound"));
    EXPECT_EQ(p.height(2), -1.4f) << "the other stays up";

    p.ped->vas1InPlace = false;
    p.w.runFrames(1);
    EXPECT_FALSE(p.ped->pedistal1OK);
    EXPECT_TRUE(p.ped->snurrSkiva1Snurra) << "it counts until it is up again";
    EXPECT_TRUE(p.on("Ped1Sound"));
    // Uneven frames overshoot the rest height; the pedestal is put back exactly at its rest spot.
    const double rise = p.runUntil([&] { return !p.ped->snurrSkiva1Snurra; }, 10, 0.037f);
    // A 0.037 s frame moves 0.00111 units, so 0.1 is no whole number of steps: about 91 frames,
    // 3.37 s, still within the tolerance.
    EXPECT_NEAR(rise, 0.1 / 0.03, 0.05);
    EXPECT_EQ(p.w.find("Holder/Pedistal1")->transform().localPosition(),
              engine::Vec3(4.212574f, -1.4f, 6.308773f));
    EXPECT_FALSE(p.on("Ped1Sound"));
}

TEST(Pedestals, TheTurntableTurnsToHundredWithOneDownAndOnToTwoFiftyWithBoth) {
    PedestalWorld p;
    p.ped->vas1InPlace = p.ped->vas1Water = true;
    p.runUntil([&] { return p.ped->snurrSkiva1Snurra; });
    p.w.runFrames(1);
    EXPECT_TRUE(p.on("SnurrSound"));
    // From 2 to 100 degrees at 50 degrees a second takes 1.96 s. The added 1/60 s stands for the
    // frame already run to see the sound come on.
    const double toHundred = p.runUntil([&] { return p.angle() >= 100; }) + 1.0 / 60;
    EXPECT_NEAR(toHundred, 2.0, 0.05);
    p.w.runSeconds(1);
    // One frame of 1/60 s turns 0.83 degrees, so stopping on the first frame at or past the stop
    // stays within 1 degree.
    EXPECT_NEAR(p.angle(), 100, 1);
    EXPECT_FALSE(p.on("SnurrSound"));
    // Turned about world up: the local z axis still points up.
    const engine::Vec3 axis =
        p.w.find("TurntableMount/Snurrskiva")->transform().transformDirection({0, 0, 1});
    EXPECT_NEAR(engine::math::distance(axis, engine::math::kUp), 0.0f, 1e-4f);

    p.ped->vas2InPlace = p.ped->vas2Water = true;
    p.runUntil([&] { return p.ped->snurrSkiva2Snurra; });
    const double toTwoFifty = p.runUntil([&] { return p.angle() >= 250; });
    EXPECT_NEAR(toTwoFifty, 3.0, 0.05);
    p.w.runSeconds(1);
    EXPECT_NEAR(p.angle(), 250, 1);
    EXPECT_FALSE(p.on("SnurrSound"));

    // One vase taken: the angle is past the new stop, so it stays until both are up.
    p.ped->vas1InPlace = false;
    // snurrSkiva1Snurra clears when the pedestal is back up, not when the vase goes, so this wait
    // covers the whole rise before the angle is checked.
    p.runUntil([&] { return !p.ped->snurrSkiva1Snurra; });
    p.w.runSeconds(2);
    EXPECT_NEAR(p.angle(), 250, 1);
    EXPECT_FALSE(p.on("SnurrSound"));

    p.ped->vas2InPlace = false;
    p.runUntil([&] { return !p.ped->snurrSkiva2Snurra; });
    p.w.runFrames(1);
    EXPECT_TRUE(p.on("SnurrSound"));
    const double back = p.runUntil([&] { return !p.on("SnurrSound"); });
    // The way back is 248 degrees at the same 50 a second, 4.96 s, and its end is read from the
    // sound going off.
    EXPECT_NEAR(back, 248.0 / 50.0, 0.1);
    EXPECT_NEAR(p.angle(), 2.0f, 1e-3f);
}

struct ReturnCase {
    const char* name;
    float frame;  // seconds
    float from;   // degrees
};

class PedestalReturn : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(PedestalReturn, EndsOnTheTwoDegreeStopAndNeverPassesIt) {
    const ReturnCase& c = GetParam();
    PedestalWorld p(c.from);
    float lowest = 360;
    // The i == 0 term makes one frame run before the sound is consulted, and the cap ends the loop
    // if the sound stays on. Even at 1/60 s, 2000 frames are 33 s, while the longest way back
    // takes about 5 s.
    for (int i = 0; i < 2000 && (i == 0 || p.on("SnurrSound")); ++i) {
        p.w.runFrames(1, c.frame);
        lowest = std::min(lowest, p.angle());
    }
    p.w.runSeconds(2, c.frame);
    EXPECT_NEAR(p.angle(), 2.0f, 1e-3f);
    EXPECT_GE(lowest, 2.0f - 1e-3f);
    EXPECT_FALSE(p.on("SnurrSound"));
}

// At 50 degrees a second the 1/3 s frame is a 16.7 degree step, and 98 degrees is no whole number
// of those, so the last step has to be cut short. Starting at 2.5 leaves half a degree, less than
// one step even at 1/60 s.
INSTANTIATE_TEST_SUITE_P(Pedestals, PedestalReturn,
                         ::testing::Values(ReturnCase{"SixtyFrames", 1.0f / 60, 250},
                                           ReturnCase{"ThirtyFrames", 1.0f / 30, 100},
                                           ReturnCase{"SlowFrames", 0.07f, 250},
                                           ReturnCase{"LongestFrame", 1.0f / 3, 100},
                                           ReturnCase{"JustAboveTheStop", 0.1f, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pedestals, AtRestNothingTurnsAndATurntableAtZeroNeverStarts) {
    PedestalWorld resting(1.5f);
    resting.w.runSeconds(1);
    EXPECT_NEAR(resting.angle(), 1.5f, 1e-3f);
    EXPECT_FALSE(resting.on("SnurrSound"));

    PedestalWorld zero(0);
    zero.ped->vas1InPlace = zero.ped->vas1Water = true;
    zero.runUntil([&] { return zero.ped->snurrSkiva1Snurra; });
    // Long enough for a turntable that starts at 2 to reach 100, so standing still here is a real
    // result and not a short wait.
    zero.w.runSeconds(2);
    EXPECT_NEAR(zero.angle(), 0.0f, 1e-3f);
    EXPECT_FALSE(zero.on("SnurrSound"));
}

TEST(Pedestals, AVaseWithoutWaterLeavesItsPedestalUp) {
    PedestalWorld p;
    p.ped->vas1InPlace = p.ped->vas2InPlace = true;
    p.w.runSeconds(5);
    EXPECT_EQ(p.height(1), -1.4f);
    EXPECT_EQ(p.height(2), -1.4f);
    EXPECT_FALSE(p.ped->pedistal1OK || p.ped->pedistal2OK || p.ped->snurrSkiva1Snurra);
    EXPECT_FALSE(p.on("Ped1Sound") || p.on("Ped2Sound") || p.on("SnurrSound"));
    EXPECT_NEAR(p.angle(), 2.0f, 1e-3f);
}

TEST(Pedestals, AMissingPedestalIsLoggedAndTheOtherStillSinks) {
    PedestalWorld p(2, /*withPedestal1=*/false);
    p.ped->vas1InPlace = p.ped->vas1Water = p.ped->vas2InPlace = p.ped->vas2Water = true;
    // The sinking takes 3.33 s, which leaves about 0.67 s of turning, some 33 degrees past the
    // rest angle.
    p.w.runSeconds(4);
    EXPECT_TRUE(p.w.logged("pedistal1"));
    EXPECT_TRUE(p.ped->pedistal2OK);
    EXPECT_GT(p.angle(), 2.0f) << "the second one turns it";
}

}  // namespace
