// The frame loop's clock: fixed steps, time scale and the frame time cap.
#include <gtest/gtest.h>

#include <vector>

#include "CoreTypes.h"

using coretest::Counter;

namespace {

// Drives an engine with chosen frame times and checks its clock against the calls a component
// received. The fixture gives each test an engine and a Counter on one object, whose call counts
// and last deltas are compared with e.time(). Scaled time, unscaled time and fixed steps are
// checked apart, because the scale and the cap do not touch unscaled time. The engine is declared
// before the counter, whose initialiser uses it.
struct Clock : ::testing::Test {
    engine::Engine e;
    engine::Ref<Counter> counter = e.createObject("Clock")->add<Counter>();
};

struct ScaleCase {
    const char* name;
    float scale;
    int fixedSteps;  // in one unscaled second at 60 frames a second
};

class TimeScale : public Clock, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScale, SetsFixedStepsAndScaledTimeWhileFramesGoOn) {
    const ScaleCase& c = GetParam();
    e.setTimeScale(c.scale);
    e.runFrames(60);
    EXPECT_EQ(counter->updates, 60);
    EXPECT_EQ(counter->lateUpdates, 60);
    EXPECT_EQ(counter->fixedUpdates, c.fixedSteps);
    EXPECT_EQ(e.time().fixedStepCount(), static_cast<uint64_t>(c.fixedSteps));
    EXPECT_EQ(e.time().frameCount(), 60u);
    EXPECT_NEAR(e.time().unscaledTime(), 1.0, 1e-5);
    EXPECT_NEAR(e.time().time(), c.scale, 1e-5);
    EXPECT_NEAR(counter->lastDelta, c.scale / 60.0f, 1e-6f);
    EXPECT_NEAR(e.time().unscaledDeltaTime(), 1.0f / 60, 1e-6f);
    // Stopped runs no fixed step, so it has no fixed delta to compare.
    if (c.fixedSteps) {
        EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);  // deltaTime reads the fixed step inside one
    }
}

// A step takes 0.02 s of scaled time, so one second at scale 0.5 holds 0.5 / 0.02 = 25 steps and
// at scale 2 holds 100.
INSTANTIATE_TEST_SUITE_P(Time, TimeScale,
                         ::testing::Values(ScaleCase{"Normal", 1.0f, 50}, ScaleCase{"Half", 0.5f, 25},
                                           ScaleCase{"Double", 2.0f, 100}, ScaleCase{"Stopped", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clock, ALongFrameIsCapped) {
    e.step(1.0f);
    EXPECT_FLOAT_EQ(e.time().deltaTime(), e.time().maximumDeltaTime());
    EXPECT_NEAR(e.time().time(), 1.0 / 3.0, 1e-6);
    EXPECT_FLOAT_EQ(e.time().unscaledDeltaTime(), 1.0f);
    EXPECT_EQ(counter->fixedUpdates, 16);  // 0.333 s of 0.02 s steps
    EXPECT_EQ(counter->updates, 1);
}

// Reads the count of finished fixed steps where game code would.
class StepReader : public engine::Behaviour {
public:
    std::vector<uint64_t> inFixed, inFrame;
    static void describe(engine::Schema<StepReader>&) {}

protected:
    void fixedUpdate() override { inFixed.push_back(engine::time().fixedStepCount()); }
    void update() override { inFrame.push_back(engine::time().fixedStepCount()); }
};

TEST_F(Clock, TheFixedStepCountRisesOnlyOnceAStepIsDone) {
    e.registry().add<StepReader>("StepReader");
    auto reader = e.createObject("Reader")->add<StepReader>();
    // 0.01 s is short of a step and is carried over: 0.01 + 0.045 = 0.055 s then gives two steps
    // and leaves 0.015 s.
    e.step(0.01f);   // no step yet
    e.step(0.045f);  // two steps in one frame
    e.setTimeScale(0);
    e.step(0.1f);  // none at time scale 0
    // A step does not count itself while it runs, so the two steps read 0 and 1 and the update
    // after them reads 2.
    EXPECT_EQ(reader->inFixed, (std::vector<uint64_t>{0, 1}));
    EXPECT_EQ(reader->inFrame, (std::vector<uint64_t>{0, 2, 2}));
}

TEST_F(Clock, FixedStepsCatchUpAcrossUnevenFrames) {
    for (float dt : {0.005f, 0.03f, 0.001f, 0.004f, 0.05f}) e.step(dt);  // 0.09 s in all
    // Four steps use up 0.08 s; the last 0.01 s waits for a later frame.
    EXPECT_EQ(counter->fixedUpdates, 4);
    EXPECT_NEAR(e.time().fixedTime(), 0.08, 1e-6);
}

TEST_F(Clock, ABadTimeScaleIsRefusedAndAGoodOneTraced) {
    e.setTimeScale(-1);
    e.setTimeScale(NAN);
    EXPECT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_EQ(coretest::errorLogs(e).size(), 2u);
    // Set once on the clock and once through the engine, the same value leaves a single trace
    // line.
    e.time().setTimeScale(0);
    e.setTimeScale(0);  // no change, no second line
    ASSERT_EQ(e.trace().of("timescale").size(), 1u);
    EXPECT_EQ(e.trace().of("timescale")[0].name, "0");
}

TEST_F(Clock, ABadFrameTimeCountsAsNone) {
    e.step(-1.0f);
    e.step(NAN);
    EXPECT_EQ(e.time().unscaledTime(), 0.0);
    EXPECT_EQ(e.time().time(), 0.0);
    // Both frames still run their updates, only with no time passing.
    EXPECT_EQ(counter->updates, 2);
}

}  // namespace

namespace {

TEST_F(Clock, TimeSinceLevelLoadStartsAgainWithEachScene) {
    e.runSeconds(2.0);
    EXPECT_NEAR(e.time().timeSinceLevelLoad(), e.time().time(), 1e-9) << "no scene yet: since the start";
    ASSERT_FALSE(e.loadSceneFromText("Next", R"({ "objects": [] })"));
    EXPECT_NEAR(e.time().timeSinceLevelLoad(), 0.0, 1e-9);
    e.setTimeScale(0.5f);
    e.runSeconds(1.0);
    EXPECT_NEAR(e.time().timeSinceLevelLoad(), 0.5, 0.02) << "scaled seconds";
    // The whole run's time goes on over the load: 2 s and then 1 s at half scale make about 2.5.
    EXPECT_GT(e.time().time(), 2.4);
}

}  // namespace
