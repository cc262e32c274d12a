/*
 * Checks how surface, nightmare and limp state pick the step sounds and the head bob. The two are
 * driven separately: step() plays a sound from a clip set chosen by the walk flags and the
 * nightmare setting, while walk() starts or stops a bob clip chosen by the limp flags, and
 * stopwalk() cuts both. The tests set the public flags, call these methods directly and then read
 * the sound trace or ask the animation what is playing. isWalking must be true before step() makes
 * a sound or walk() starts the bob.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/player/Footsteps.h"
#include "support/Fixture.h"

namespace {

// The bob clips loop, so they run until something stops them, while playerHurt ends by itself
// after 0.5 s.
const char* kFootstepsAssets = R"({
  "sounds": {"conc1": {"length": 0.4}, "conc2": {"length": 0.4}, "sticky1": {"length": 0.4},
             "grus1": {"length": 0.4}, "grus2": {"length": 0.4}, "water1": {"length": 0.4}},
  "clips": {"HeadBobAnimation": {"length": 1, "wrap": "loop"},
            "HeadBobAnimation2": {"length": 1, "wrap": "loop"},
            "HeadBobAnimation3": {"length": 1, "wrap": "loop"},
            "playerHurt": {"length": 0.5}}
})";

// playOnAwake and playAutomatically are off, so whatever plays comes from a test's own calls.
const char* kFootstepsScene = R"({"objects": [
  {"name": "HeadBob", "components": [{"type": "Animation", "playAutomatically": false,
     "clips": ["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerHurt"]}]},
  {"name": "Main Camera", "components": [
     {"type": "AudioSource", "playOnAwake": false},
     {"type": "Footsteps", "headBob": "@HeadBob",
      "footstepConcrete": ["conc1", "conc2"], "footstepConcreteSticky": ["sticky1"],
      "footstepGrus": ["grus1", "grus2"], "footstepWater": ["water1"]}]}
]})";

struct Steps {
    fixture::World w;
    engine::Ref<Footsteps> steps;
    engine::Ref<engine::Animation> bob;
    Steps() {
        w.put("assets.json", kFootstepsAssets);
        w.load(kFootstepsScene);
        steps = w.find("Main Camera")->get<Footsteps>();
        bob = w.find("HeadBob")->get<engine::Animation>();
        w.runFrames(1);
    }
    // The clips played by `n` steps.
    std::vector<std::string> step(int n) {
        // Drops earlier sounds, so the result holds only those of these calls. No frame runs
        // between the steps, so the count does not depend on clip length.
        w.engine.trace().clear();
        for (int i = 0; i < n; ++i) steps->step();
        std::vector<std::string> out;
        for (const auto& e : w.engine.trace().of("sound")) out.push_back(e.name);
        return out;
    }
};

// Also true for an empty list, so the caller checks the number of steps first.
bool allIn(const std::vector<std::string>& played, const std::vector<std::string>& set) {
    for (const auto& p : played)
        if (std::find(set.begin(), set.end(), p) == set.end()) return false;
    return true;
}

}  // namespace

TEST(Footsteps, SurfaceFlagsPickTheClipSet) {
    struct Case {
        bool concrete, grus, water;
        int nightmare;
        std::vector<std::string> set;
    };
    // The nightmare setting swaps only the hard-floor set: in the last row gravel keeps its own
    // clips.
    const std::vector<Case> cases = {
        {false, false, false, 0, {"conc1", "conc2"}},  // no surface known: hard floor
        {true, false, false, 0, {"conc1", "conc2"}},
        {true, true, true, 0, {"conc1", "conc2"}},  // concrete wins over the others
        {false, true, false, 0, {"grus1", "grus2"}},
        {false, true, true, 0, {"grus1", "grus2"}},  // gravel before water
        {false, false, true, 0, {"water1"}},
        {true, false, false, 1, {"sticky1"}},  // nightmare floors are sticky
        {false, false, false, 1, {"sticky1"}},
        {false, true, false, 1, {"grus1", "grus2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.concrete << c.grus << c.water << " nightmare " << c.nightmare);
        Steps s;
        // Written for every case, 0 included, so a value from an earlier row cannot carry over.
        engine::settings().setInt("NightMareOnOff", c.nightmare);
        s.steps->isWalking = true;
        s.steps->walkConcrete = c.concrete;
        s.steps->walkGrus = c.grus;
        s.steps->walkWater = c.water;
        // With even, independent picks from two clips, twenty steps would miss one of them in only
        // about 1 of 524,000 runs.
        const auto played = s.step(20);
        ASSERT_EQ(played.size(), 20u);
        EXPECT_TRUE(allIn(played, c.set));
        // Both clips of a two-clip set come up over twenty steps.
        for (const auto& clip : c.set) EXPECT_NE(std::find(played.begin(), played.end(), clip), played.end());
    }
}

TEST(Footsteps, NoStepWhileNotWalkingAndAnEmptySetIsReported) {
    Steps s;
    EXPECT_TRUE(s.step(3).empty());

    s.steps->isWalking = true;
    // An emptied set must give silence and a log line that names it, not a pick from an empty
    // list.
    s.steps->footstepWater.clear();
    s.steps->walkWater = true;
    EXPECT_TRUE(s.step(1).empty());
    EXPECT_TRUE(s.w.logged("footstepWater has no clips"));
}

TEST(Footsteps, LimpFlagsPickTheBobClip) {
    struct Case {
        bool hurt, morehurt;
        const char* clip;
    };
    // hurt outranks morehurt: with both set, the clip is HeadBobAnimation2, the same as for hurt
    // alone.
    for (const Case& c : {Case{false, false, "HeadBobAnimation"}, Case{true, false, "HeadBobAnimation2"},
                          Case{false, true, "HeadBobAnimation3"}, Case{true, true, "HeadBobAnimation2"}}) {
        SCOPED_TRACE(c.clip);
        Steps s;
        s.steps->hurt = c.hurt;
        s.steps->morehurt = c.morehurt;
        s.steps->isWalking = true;
        s.steps->walk();
        // Read this flag against its name: it is true while the walking bob runs.
        EXPECT_TRUE(s.steps->playerNotMoving);
        EXPECT_TRUE(s.bob->isPlaying(c.clip));
        s.steps->isWalking = false;
        // The same call stops the bob once isWalking is false.
        s.steps->walk();
        EXPECT_FALSE(s.steps->playerNotMoving);
        EXPECT_FALSE(s.bob->isPlaying(c.clip));
    }
}

TEST(Footsteps, StopwalkCutsTheStepSoundAndTheBob) {
    Steps s;
    auto source = s.w.find("Main Camera")->get<engine::AudioSource>();
    s.steps->isWalking = true;
    s.steps->walk();
    // The sound lasts 0.4 s and no frame runs before the next check, so it is still playing there.
    ASSERT_EQ(s.step(1).size(), 1u);
    ASSERT_TRUE(source->isPlaying());
    // Leaves isWalking true, which is why the walk() at the end can start the bob without setting
    // it again.
    s.steps->stopwalk();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(s.bob->isPlaying("HeadBobAnimation"));
    EXPECT_FALSE(s.steps->playerNotMoving);
    // The next walk starts the bob again.
    s.steps->walk();
    EXPECT_TRUE(s.bob->isPlaying("HeadBobAnimation"));
}

// While playerHurt plays, walk() starts no bob and leaves playerNotMoving false. Waiting 0.6 s
// outlasts the 0.5 s clip, and walk() is then called again to start the bob.
TEST(Footsteps, TheHurtFlinchIsNotInterrupted) {
    Steps s;
    s.bob->play("playerHurt");
    s.steps->isWalking = true;
    s.steps->walk();
    EXPECT_TRUE(s.bob->isPlaying("playerHurt"));
    EXPECT_FALSE(s.steps->playerNotMoving);
    s.w.runSeconds(0.6);  // the flinch has ended
    s.steps->walk();
    EXPECT_TRUE(s.bob->isPlaying("HeadBobAnimation"));
}
