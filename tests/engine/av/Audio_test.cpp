// Audio sources: how long a sound counts as playing, one-shots, pause and stop, the listener, and
// the trace line of every start.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "support/Fixture.h"

using engine::AudioSource;

namespace {

// The three lengths carry the arithmetic of the tests: most play "doorOpen" for 1.2 s, with "hum"
// and "click" as shorter sounds to lay beside it.
constexpr const char* kAudioAssets = R"({ "sounds": {
    "doorOpen": { "length": 1.2 }, "hum": { "length": 0.5 }, "click": { "length": 0.1 } } })";

// One source on a door inside a house, so that paths have two parts and the source can also be
// silenced through its parent. The constructor sets the component's JSON into the scene, and puts
// the assets before load, which looks the clip up.
struct AudioWorld : fixture::World {
    explicit AudioWorld(
        const char* source = R"({ "type": "AudioSource", "clip": "doorOpen", "playOnAwake": false })") {
        put("assets.json", kAudioAssets);
        load(std::string(
                 R"({ "objects": [ { "name": "House", "children": [ { "name": "Door3", "components": [ )") +
             source + "] } ] } ] }");
        door = find("Door3");
    }
    engine::Ref<engine::GameObject> door;  // kept: lookups miss inactive objects
    AudioSource& source() { return *door->get<AudioSource>(); }
    engine::AudioClip sound(const std::string& name) {
        return engine::AudioClip::load(engine.assets(), name);
    }
    // Every started sound so far in order, each as the clip's name and then the trace detail, as
    // in "hum House/Door3".
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const auto& e : engine.trace().of("sound")) out.push_back(e.name + " " + e.detail);
        return out;
    }
};

// The act gets the whole world and not just the source, since some rows change the time scale or
// deactivate the parent.
struct AudioStep {
    std::function<void(AudioWorld&)> act;
    double seconds;  // run after the act
};

struct AudioPlayCase {
    const char* what;
    std::vector<AudioStep> steps;
    bool playing;  // isPlaying() at the end
};

void audioPlay(AudioWorld& w) {
    w.source().play();
}

// "doorOpen" lasts 1.2 s: pitch 2 makes that 0.6, over by 0.65, and pitch 0.5 makes it 2.4, still
// on at 2.3. Pausing after 0.6 s leaves 0.6, however long the pause, so 0.5 more is within the
// clip and 0.7 is past it. A source paused by itself does not count as playing, while one held by
// the listener does. Sounds run on when the time scale is 0.
const AudioPlayCase kAudioPlayCases[] = {
    {"playing from the call", {{audioPlay, 0}}, true},
    {"still playing within the clip's length", {{audioPlay, 1.15}}, true},
    {"over after the clip's length", {{audioPlay, 1.25}}, false},
    {"a loop keeps playing", {{[](AudioWorld& w) { w.source().loop = true; }, 0}, {audioPlay, 5}}, true},
    {"pitch 2 halves the length",
     {{[](AudioWorld& w) { w.source().pitch = 2; }, 0}, {audioPlay, 0.65}},
     false},
    {"pitch 0.5 doubles it", {{[](AudioWorld& w) { w.source().pitch = 0.5f; }, 0}, {audioPlay, 2.3}}, true},
    {"play again starts over", {{audioPlay, 1.0}, {audioPlay, 1.0}}, true},
    {"played again after it ended, it ends again", {{audioPlay, 1.3}, {audioPlay, 1.3}}, false},
    {"a one-shot after the clip ended ends too",
     {{audioPlay, 1.3}, {[](AudioWorld& w) { w.source().playOneShot(w.sound("hum")); }, 0.6}},
     false},
    {"played again after a disable, it ends",
     {{audioPlay, 0.2},
      {[](AudioWorld& w) { w.source().setEnabled(false); }, 0},
      {[](AudioWorld& w) { w.source().setEnabled(true); }, 0},
      {audioPlay, 1.3}},
     false},
    {"stop ends it", {{audioPlay, 0.2}, {[](AudioWorld& w) { w.source().stop(); }, 0}}, false},
    {"stop also cuts one-shots",
     {{[](AudioWorld& w) { w.source().playOneShot(w.sound("hum")); }, 0.1},
      {[](AudioWorld& w) { w.source().stop(); }, 0}},
     false},
    {"a paused source is not playing",
     {{audioPlay, 0.2}, {[](AudioWorld& w) { w.source().pause(); }, 0}},
     false},
    {"pause holds the rest of the clip",
     {{audioPlay, 0.6},
      {[](AudioWorld& w) { w.source().pause(); }, 5},
      {[](AudioWorld& w) { w.source().unPause(); }, 0.5}},
     true},
    {"and unpausing lets it end",
     {{audioPlay, 0.6},
      {[](AudioWorld& w) { w.source().pause(); }, 5},
      {[](AudioWorld& w) { w.source().unPause(); }, 0.7}},
     false},
    {"time scale 0 does not hold sounds",
     {{[](AudioWorld& w) { w.engine.setTimeScale(0); }, 0}, {audioPlay, 1.3}},
     false},
    {"the listener's pause holds them",
     {{audioPlay, 0.5}, {[](AudioWorld&) { engine::AudioListener::setPause(true); }, 5}},
     true},
    {"deactivating the object stops it",
     {{audioPlay, 0.2}, {[](AudioWorld& w) { w.find("House")->setActive(false); }, 0}},
     false},
    {"disabling the source stops it",
     {{audioPlay, 0.2}, {[](AudioWorld& w) { w.source().setEnabled(false); }, 0}},
     false},
    {"nothing plays before a call", {{[](AudioWorld&) {}, 0.5}}, false},
};

class AudioPlayTable : public ::testing::TestWithParam<AudioPlayCase> {};

TEST_P(AudioPlayTable, IsPlayingFollowsTheCallsAndTheClipLength) {
    const AudioPlayCase& c = GetParam();
    AudioWorld w;
    for (const AudioStep& s : c.steps) {
        s.act(w);
        w.runSeconds(s.seconds);
    }
    // The source is reached through the kept door, so this works for the row that deactivates the
    // house too.
    EXPECT_EQ(w.source().isPlaying(), c.playing) << c.what;
}

INSTANTIATE_TEST_SUITE_P(AudioSource, AudioPlayTable, ::testing::ValuesIn(kAudioPlayCases),
                         [](const auto& info) {
                             std::string n;
                             // Replaces whatever gtest does not allow in a test name, as in "the
                             // listener's pause", by an underscore.
                             for (const char* p = info.param.what; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// The first one-shot runs from 0 to 1.2. "click" starts at 0.6 and is over by 0.7, yet at 1.1 the
// source still plays, so the end of the shorter sound must not end the longer one. At 1.25 both
// are over.
TEST(AudioSource, OneShotPlaysForItsLengthOverTheSourceClip) {
    AudioWorld w;
    w.source().playOneShot(w.sound("doorOpen"), 0.5f);
    EXPECT_TRUE(w.source().isPlaying());
    w.runSeconds(0.6);
    w.source().playOneShot(w.sound("click"));  // overlaps, ends first
    w.runSeconds(0.5);
    EXPECT_TRUE(w.source().isPlaying());
    w.runSeconds(0.15);
    EXPECT_FALSE(w.source().isPlaying());
    // One-shots play over the source and leave its own clip in place, even after a different
    // sound.
    EXPECT_EQ(w.source().clip.name, "doorOpen");
    EXPECT_EQ(w.sounds(), (std::vector<std::string>{"doorOpen House/Door3", "click House/Door3"}));
}

// time() is the position within the clip and not the time since play: 1.5 s into a loop of 1.2 s
// is 0.3.
TEST(AudioSource, TimeRunsThroughTheClipAndWrapsWhenLooping) {
    AudioWorld w;
    w.source().loop = true;
    w.source().play();
    w.runSeconds(0.5);
    EXPECT_NEAR(w.source().time(), 0.5f, 0.03f);
    w.runSeconds(1.0);  // 1.5 into a 1.2 s loop
    EXPECT_NEAR(w.source().time(), 0.3f, 0.03f);
}

TEST(AudioSource, PlayOnAwakeStartsAtEveryEnable) {
    AudioWorld w(R"({ "type": "AudioSource", "clip": "hum", "loop": true })");
    EXPECT_TRUE(w.source().isPlaying());
    w.door->setActive(false);
    EXPECT_FALSE(w.source().isPlaying());
    w.door->setActive(true);
    EXPECT_TRUE(w.source().isPlaying());
    // One line for the start at load and one for the reactivation. Going round the loop is not a
    // new start and adds none.
    EXPECT_EQ(w.sounds(), (std::vector<std::string>{"hum House/Door3", "hum House/Door3"}));
}

TEST(AudioSource, VolumeIsClampedOnEveryWrite) {
    AudioWorld w(R"({ "type": "AudioSource", "volume": 1.5 })");
    AudioSource& s = w.source();
    EXPECT_EQ(s.volume, 1.0f);
    s.volume = -0.2f;
    EXPECT_EQ(s.volume, 0.0f);
    s.volume += 0.35f;
    EXPECT_FLOAT_EQ(s.volume, 0.35f);
    s.volume -= 1.0f;
    EXPECT_EQ(s.volume, 0.0f);
}

// A refused play leaves no trace line, since the trace lists sounds that started. The log names
// the clip instead.
TEST(AudioSource, PlayingADisabledSourceDoesNothingAndSaysSo) {
    AudioWorld w;
    w.source().setEnabled(false);
    w.source().play();
    w.source().playOneShot(w.sound("click"));
    EXPECT_FALSE(w.source().isPlaying());
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_TRUE(w.logged("cannot play \"doorOpen\""));
}

TEST(AudioSource, PlayingWithoutAClipIsLoggedNotTraced) {
    AudioWorld w(R"({ "type": "AudioSource" })");
    w.source().play();
    // An empty clip, the one-shot's counterpart of a source that has none. Each call has a message
    // of its own.
    w.source().playOneShot({});
    EXPECT_FALSE(w.source().isPlaying());
    EXPECT_TRUE(w.sounds().empty());
    EXPECT_TRUE(w.logged("play with no clip"));
    EXPECT_TRUE(w.logged("one-shot with no clip"));
}

TEST(AudioSource, TraceLinesCarryTheClipAndTheFullObjectPath) {
    AudioWorld w;
    // Moves the clock before any sound, so the 2.000 in the lines below is the time of the start
    // and not just a zero.
    w.runSeconds(2.0);
    w.source().play();
    engine::playClipAtPoint(w.sound("click"), {1, 2.5f, -3});
    const auto events = w.engine.trace().of("sound");
    // An ASSERT, because the lines below index both events and must not run if one is absent.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(engine::Trace::formatText(events[0]), "2.000 sound doorOpen House/Door3");
    // A sound played at a point has no object to name, so its line gives the position with two
    // decimals.
    EXPECT_EQ(engine::Trace::formatText(events[1]), "2.000 sound click at (1.00, 2.50, -3.00)");
}

TEST(AudioSource, AnUnknownSoundIsNamedInTheLoadError) {
    fixture::World w;
    w.put("assets.json", kAudioAssets);
    const std::string err = w.tryLoad(
        R"({ "objects": [ { "name": "Radio", "components": [ { "type": "AudioSource", "clip": "static" } ] } ] })");
    EXPECT_NE(err.find("Radio"), std::string::npos) << err;
    EXPECT_NE(err.find("no sound \"static\""), std::string::npos) << err;
}

TEST(AudioSource, AMalformedSoundEntryIsNamedInTheLoadError) {
    fixture::World w;
    w.put("assets.json", R"({ "sounds": { "hiss": { "length": "long" } } })");
    const std::string err = w.tryLoad(
        R"({ "objects": [ { "name": "Pipe", "components": [ { "type": "AudioSource", "clip": "hiss" } ] } ] })");
    // The type of "length" is checked when a source asks for the sound, and the error gives the
    // path to the field, not only the sound.
    EXPECT_NE(err.find("sound \"hiss\".length"), std::string::npos) << err;
}

TEST(AudioSource, CopiesStartSilentWithTheSameSettings) {
    AudioWorld w;
    w.source().volume = 0.4f;
    w.source().play();
    // Copied while the original plays. Settings changed at run time, such as the volume of 0.4, go
    // along, but the sound does not.
    auto copy = w.engine.instantiate(*w.door);
    auto s = copy->get<AudioSource>();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume, 0.4f);
    EXPECT_EQ(s->clip.name, "doorOpen");
}

// Volume and pause belong to the listener as a whole and not to a component, so they can be set
// before the scene has an AudioListener at all. Volume is clamped to 1 here too.
TEST(AudioListener, VolumeAndPauseAreGlobalAndSurviveASceneLoad) {
    AudioWorld w;
    engine::AudioListener::setVolume(3.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    engine::AudioListener::setVolume(0.25f);
    engine::AudioListener::setPause(true);
    w.load(R"({ "objects": [ { "name": "Camera", "components": [ { "type": "AudioListener" } ] } ] })",
           "Other");
    EXPECT_EQ(engine::AudioListener::volume(), 0.25f);
    EXPECT_TRUE(engine::AudioListener::pause());
    // Lifted again before the test ends, since a pause that outlives a scene load would hold later
    // sounds as well.
    engine::AudioListener::setPause(false);
    EXPECT_FALSE(engine::AudioListener::pause());
}

}  // namespace
