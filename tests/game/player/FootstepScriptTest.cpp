#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/player/FootstepScript.h"
#include "support/Fixture.h"

namespace {

struct Walker {
    fixture::World w;
    engine::Ref<FootstepScript> steps;
    Walker() {
        w.put("assets.json", R"({"sounds": {"s1": {"length": 0.3}, "s2": {"length": 0.3}}})");
        w.load(R"({"objects": [{"name": "Steps", "components": [
            {"type": "AudioSource", "playOnAwake": false, "volume": 0.2},
            {"type": "FootstepScript", "footstepConcrete": ["s1", "s2"]}]}]})");
        steps = w.find("Steps")->get<FootstepScript>();
    }
    size_t stepsIn(double seconds) {
        w.engine.trace().clear();
        w.runSeconds(seconds);
        return w.engine.trace().of("sound").size();
    }
};

}  // namespace

TEST(FootstepScript, OneStepPerStepLength) {
    Walker f;
    EXPECT_EQ(f.stepsIn(1.0), 0u);  // not armed until a stop

    f.steps->stopwalk();
    f.steps->walk();
    // Steps at about 0, 0.47 and 0.93 s; not one a frame.
    EXPECT_EQ(f.stepsIn(1.2), 3u);
    EXPECT_FLOAT_EQ(f.w.find("Steps")->get<engine::AudioSource>()->volume, 1.0f);

    f.steps->audioStepLengthWalk = 0.2f;
    f.steps->stopwalk();
    f.steps->walk();
    EXPECT_EQ(f.stepsIn(1.0), 5u);
}

TEST(FootstepScript, StopCutsTheStepAndHoldsTheNext) {
    Walker f;
    f.steps->stopwalk();
    f.steps->walk();
    f.w.runFrames(2);
    auto source = f.w.find("Steps")->get<engine::AudioSource>();
    ASSERT_TRUE(source->isPlaying());
    f.steps->stopwalk();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(f.stepsIn(1.0), 0u);

    // Walking again soon after a stop starts one step, not a second beside a stale one.
    f.steps->walk();
    EXPECT_EQ(f.stepsIn(0.4), 1u);
}

TEST(FootstepScript, SwitchedOffMidStepWalksAgainWhenBack) {
    Walker f;
    auto obj = f.w.find("Steps");
    obj->setActive(false);  // before it was ever armed: it stays unarmed
    obj->setActive(true);
    EXPECT_EQ(f.stepsIn(1.0), 0u);

    f.steps->stopwalk();
    f.steps->walk();
    f.w.runFrames(2);  // the first step's wait is running
    obj->setActive(false);
    f.w.runSeconds(1.0);
    EXPECT_FALSE(f.steps->step) << "the dropped wait leaves no step under way";

    obj->setActive(true);
    f.steps->walk();
    EXPECT_EQ(f.stepsIn(1.2), 3u);
}

TEST(FootstepScript, DisabledMidStepKeepsOneStepPerStepLength) {
    Walker f;
    f.steps->stopwalk();
    f.steps->walk();
    f.w.runSeconds(0.2);  // a wait that would otherwise end 0.25 s after re-enabling
    f.steps->setEnabled(false);
    EXPECT_FALSE(f.steps->step);
    f.steps->setEnabled(true);
    // Steps at about 0, 0.47 and 0.93 s again; an old wait running on would add one.
    EXPECT_EQ(f.stepsIn(1.2), 3u);
}
