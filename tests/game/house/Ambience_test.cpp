// The ambience: the fader's requests, the request triggers, the night sound and the small sound
// pieces that work alone.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/house/FadeNightSound.h"
#include "game/house/backgroundSound.h"
#include "game/house/fadecrickers.h"
#include "game/house/triggerBalkongOut.h"
#include "support/Fixture.h"

namespace {

// Small scenes are built from JSON strings, run on simulated time and checked through source
// volumes, request flags and which objects are active. Each test builds its own scene, with the
// player parked at x 30, clear of the triggers at x 0 and 10. Moving him onto a trigger makes it
// raise a request or switch an object, and the running frames then carry out the fade or delay.
// The checks depend on elapsed time, so the order and length of the runs matter: adding frames in
// one place shifts the deadlines checked later.
constexpr const char* kAmbienceAssets = R"({
  "clips": { "GallerVindOpen": { "length": 1 } },
  "sounds": { "amb": { "length": 10 }, "splash": { "length": 0.5 }, "land": { "length": 0.2 } } })";

// Builds one scene object whose looping source starts at the given volume, with the component
// under test beside it. The name is also what the triggers' "@Name" fields refer to.
std::string holder(const char* name, float volume, const char* fader = "backgroundSound") {
    return std::string(R"({ "name": ")") + name + R"(", "components": [
        { "type": "AudioSource", "clip": "amb", "loop": true, "volume": )" +
           std::to_string(volume) + R"( }, { "type": ")" + fader + R"(" } ] })";
}

struct Ambience {
    fixture::World w;
    // The assets go in before the scene is loaded, because its sources and animations name clips
    // from them. The objects are spliced in after the player, so the argument must be a
    // comma-separated list without a trailing comma. One frame then runs before the test body
    // starts.
    explicit Ambience(const std::string& objects) {
        w.put("assets.json", kAmbienceAssets);
        w.load(R"({ "objects": [ { "name": "Player", "tag": "Player", "position": [30, 1, 0], "components": [
            { "type": "CharacterController", "height": 2, "radius": 0.4 } ] }, )" +
               objects + " ] }");
        w.runFrames(1);
    }
    float volume(const char* name) { return w.engine.find(name)->get<engine::AudioSource>()->volume; }
    backgroundSound& fader(const char* name) { return *w.find(name)->get<backgroundSound>(); }
    // Teleports the player instead of walking him, so nothing between the two places is touched.
    // The three frames let the triggers notice the move; they also count towards any fade or delay
    // under way.
    void playerAt(float x) {
        w.find("Player")->transform().setPosition(engine::Vec3(x, 1, 0));
        w.runFrames(3);
    }
    std::string trigger(const char* name, float x, const std::string& component) {
        return std::string(R"({ "name": ")") + name + R"(", "position": [)" + std::to_string(x) +
               R"(, 1, 0], "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                 { "type": "AudioSource", "playOnAwake": false }, )" +
               component + " ] }";
    }
};

TEST(BackgroundSound, UpBeatsDownInOneFrameAndTheFadesEndAtTheirMarks) {
    Ambience a(holder("Layer", 0.2f));
    auto& f = a.fader("Layer");
    // Both requests stand before the frame runs; the rising volume and the cleared down flag show
    // that up wins.
    f.fadeDown = true;
    f.fadeUp = true;
    a.w.runFrames(1);
    EXPECT_GT(a.volume("Layer"), 0.2f);
    EXPECT_FALSE(f.fadeDown);
    a.w.runSeconds(0.6);
    EXPECT_FALSE(f.fadeUp);
    // An exact comparison works because the fade finishes on the mark itself, not merely near it.
    EXPECT_EQ(a.volume("Layer"), 0.35f);
    f.fadeDown = true;
    a.w.runSeconds(1.0);
    // Going down from 0.35 takes more than 1.0 s and at most about 1.25 s, so 0.28 to 0.35 a
    // second on average. The two checks bracket the end of the fade.
    EXPECT_TRUE(f.fadeDown);
    a.w.runSeconds(0.25);
    EXPECT_EQ(a.volume("Layer"), 0.0f);
    EXPECT_FALSE(f.fadeDown);
    EXPECT_TRUE(a.w.find("Layer")->get<engine::AudioSource>()->isPlaying()) << "silent, still playing";
}

TEST(BackgroundSound, AnUpRequestAboveFullDropsToFullAtOnce) {
    Ambience a(holder("Layer", 0.8f));
    a.fader("Layer").fadeUp = true;
    a.w.runFrames(1);
    // Full is 0.35 for this fader, not 1. Starting at 0.8, an up request lowers the volume in a
    // single frame and counts as done.
    EXPECT_EQ(a.volume("Layer"), 0.35f);
    EXPECT_FALSE(a.fader("Layer").fadeUp);
}

TEST(AmbienceTriggers, TheBalconyHoldsOutdoorsUpAndIndoorsDownWhileThePlayerStandsThere) {
    Ambience a(holder("Out", 0.0f) + ", " + holder("In", 0.35f) + ", " +
               R"({ "name": "Balcony", "position": [0, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "triggerBalkongIn", "SoundOut": "@Out", "SoundIn": "@In" } ] },
                 { "name": "BalconyDoor", "position": [10, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "triggerBalkongOut", "SoundOut": "@Out", "SoundIn": "@In" } ] })");
    a.playerAt(0);
    // Two seconds outlast the longest full fade here, about 1.25 s from 0.35 to silence, so both
    // layers have settled before they are read.
    a.w.runSeconds(2);
    EXPECT_EQ(a.volume("Out"), 0.35f);
    EXPECT_EQ(a.volume("In"), 0.0f);
    // The door's trigger names the same two layers as the balcony's but swaps them, so the values
    // just reached are the starting point for the reverse fade.
    a.playerAt(10);
    a.w.runSeconds(2);
    EXPECT_EQ(a.volume("Out"), 0.0f);
    EXPECT_EQ(a.volume("In"), 0.35f);
    EXPECT_TRUE(a.w.find("BalconyDoor")->get<triggerBalkongOut>()->inOut);
}

TEST(AmbienceTriggers, EachTriggerAsksForItsDownLayerBeforeItsUpLayer) {
    // With one holder in both fields the up request, written last, wins.
    for (const char* type : {"fadeBGsounds", "fadeBGsoundsBR"}) {
        Ambience a(holder("Layer", 0.1f) + R"(, { "name": "Land", "active": false }, )" +
                   R"({ "name": "Gate", "position": [0, 1, 0], "components": [
                       { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                       { "type": ")" +
                   type + R"(", "Sound1": "@Layer", "Sound2": "@Layer")" +
                   (std::string(type) == "fadeBGsoundsBR" ? R"(, "landSoundTrigger": "@Land")" : "") +
                   " } ] }");
        a.playerAt(0);
        EXPECT_GT(a.volume("Layer"), 0.1f) << type;
        // The lookup by name passes over inactive objects, so finding Land means the trigger has
        // switched it on. Only the BR type is given that field.
        EXPECT_EQ(static_cast<bool>(a.w.find("Land")), std::string(type) == "fadeBGsoundsBR") << type;
    }
    // With separate layers both requests can be followed to their ends: 0 up to 0.35 and 0.35 down
    // to 0.
    Ambience a(holder("In", 0.0f) + ", " + holder("Out", 0.35f) + ", " +
               R"({ "name": "Porch", "position": [0, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "ChangeBackgroundSound", "FadeInSound": "@In", "FadeOutSound": "@Out" } ] })");
    a.playerAt(0);
    a.w.runSeconds(1.5);
    EXPECT_EQ(a.volume("In"), 0.35f);
    EXPECT_EQ(a.volume("Out"), 0.0f);
}

TEST(FadeNightSound, SwellsAtTheStartAndALowRequestWaitsAboveFourTenths) {
    Ambience a(holder("Night", 0.0f, "FadeNightSound") + ", " +
               R"({ "name": "High", "position": [0, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "TriggerNightSoundHigh", "nightSoundHolder": "@Night" } ] },
                 { "name": "Low", "position": [10, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "TriggerNightSoundLow", "nightSoundHolder": "@Night" } ] })");
    auto& night = *a.w.find("Night")->get<FadeNightSound>();
    auto& source = *a.w.find("Night")->get<engine::AudioSource>();
    EXPECT_TRUE(night.gameStart);
    a.w.runSeconds(4);
    // The opening swell gains 0.05 a second: 4 s gives 0.2, and 0.4 is reached at 8 s. The
    // tolerance of 0.01 is worth 0.2 s of swell.
    EXPECT_NEAR(source.volume, 0.2f, 0.01f);
    // Brings the total to 8.2 s, just past the end of the swell, so the start flag has been
    // cleared as well.
    a.w.runSeconds(4.2);
    EXPECT_EQ(source.volume, 0.4f);
    EXPECT_FALSE(night.gameStart);
    // At exactly 0.4 a high request stays pending and changes nothing.
    a.playerAt(0);
    EXPECT_TRUE(night.soundHigh);
    EXPECT_EQ(source.volume, 0.4f);
    // A low request cancels it and fades to 0.15.
    a.playerAt(10);
    EXPECT_FALSE(night.soundHigh);
    a.w.runSeconds(1);
    EXPECT_EQ(source.volume, 0.15f);
    EXPECT_FALSE(night.soundLow);
    // Above 0.4 a low request waits.
    source.volume = 0.6f;
    // The request is made directly, without the trigger, while the player still stands in the low
    // zone; he would have to leave and come back to enter it again.
    night.fadeDown();
    a.w.runSeconds(1);
    EXPECT_EQ(source.volume, 0.6f);
    EXPECT_TRUE(night.soundLow);
    // Lowering the volume by hand to exactly 0.4 releases the waiting request, so the limit itself
    // counts as low enough. No new request is needed.
    source.volume = 0.4f;
    a.w.runSeconds(1);
    EXPECT_EQ(source.volume, 0.15f);
    night.stopAudio();
    // Checked without running a frame, so the stop must take effect within the call.
    EXPECT_FALSE(source.isPlaying());
}

TEST(AmbiencePieces, TheCricketsWaitSevenSecondsThenRise) {
    Ambience a(holder("Crickets", 0.0f, "fadecrickers"));
    // Stops 0.1 s short of the seven-second wait, when neither the flag nor the volume may have
    // changed.
    a.w.runSeconds(6.9);
    EXPECT_EQ(a.volume("Crickets"), 0.0f);
    EXPECT_FALSE(a.w.find("Crickets")->get<fadecrickers>()->startFade);
    a.w.runSeconds(2.1);
    // At 9 s the rise has lasted 2 s and reached 0.4, which is 0.2 a second. The tolerance of 0.03
    // allows 0.15 s either way.
    EXPECT_NEAR(a.volume("Crickets"), 0.4f, 0.03f);
    // Full volume is due 5 s into the rise, at about 12 s. Running on to 19 s shows that it holds
    // at 1.
    a.w.runSeconds(10);
    EXPECT_EQ(a.volume("Crickets"), 1.0f);
}

TEST(AmbiencePieces, EachForestEntrySwitchesTheSoundOffThirtySecondsLater) {
    Ambience a(R"({ "name": "Forest", "active": false }, )" +
               std::string(R"({ "name": "Edge", "position": [0, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "triggerForestSound", "soundHolder": "@Forest" } ] })"));
    a.playerAt(0);
    // He has to leave the zone so that the next visit counts as a new entry.
    a.playerAt(30);
    EXPECT_TRUE(a.w.find("Forest"));
    a.w.runSeconds(20);
    a.playerAt(0);
    a.playerAt(30);
    // The reference is taken while the object is still on, since a lookup by name would not find
    // it once it is off.
    auto forest = a.w.find("Forest");
    // Since the first entry 20 + 9.6 = 29.6 s and a few frames have passed; the next 0.4 s crosses
    // the 30 s mark. The second entry neither cancels nor postpones that switch-off.
    a.w.runSeconds(9.6);
    EXPECT_TRUE(forest->activeSelf());
    a.w.runSeconds(0.4);
    EXPECT_FALSE(forest->activeSelf()) << "30 s after the first entry";
    // Switched back on by hand so that the second entry's own delay has something to switch off.
    // That entry is 9.6 + 0.4 + 19.7 = 29.7 s and a few frames old at the next check, and 30.1 s
    // at the last.
    forest->setActive(true);
    a.w.runSeconds(19.7);
    EXPECT_TRUE(forest->activeSelf());
    a.w.runSeconds(0.4);
    EXPECT_FALSE(forest->activeSelf()) << "and again 30 s after the second";
}

TEST(AmbiencePieces, ASplashSoundsOnceAndIsReArmedOnlyByItsArmingTrigger) {
    Ambience a(R"({ "name": "Splash", "position": [0, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "AudioSource", "playOnAwake": false },
                   { "type": "plaskLjudTrigger", "plaskljud": "splash" } ] },
                 { "name": "Arm", "position": [10, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "activatePlaskTrigger", "plaskTrigger": "@Splash", "otherTrigger": "@Other1",
                     "otherTrigger2": "@Other2" } ] },
                 { "name": "Other1" }, { "name": "Other2" })");
    // Kept from the start, because the object goes inactive later and could not be found by name
    // then.
    auto splash = a.w.find("Splash");
    a.playerAt(0);
    a.w.runSeconds(0.5);
    a.playerAt(30);
    a.playerAt(0);
    // The trace covers the whole scene, so the count is a running total: one here, and two after
    // the trigger has been armed again.
    EXPECT_EQ(a.w.engine.trace().of("sound", "splash").size(), 1u) << "latched while it sounds";
    a.playerAt(30);
    a.w.runSeconds(0.6);
    EXPECT_FALSE(splash->activeSelf());
    a.playerAt(10);
    EXPECT_TRUE(splash->activeSelf());
    // Arming the splash also takes both other triggers out of play, so neither can be found any
    // more.
    EXPECT_FALSE(a.w.find("Other1"));
    EXPECT_FALSE(a.w.find("Other2"));
    a.playerAt(0);
    EXPECT_EQ(a.w.engine.trace().of("sound", "splash").size(), 2u);
}

TEST(AmbiencePieces, TheLandingSoundHearsOnlyTheFloorAndTheBarsSoundOnce) {
    Ambience a(R"({ "name": "Landing", "position": [0, 1, 0], "components": [
                   { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                   { "type": "AudioSource", "playOnAwake": false }, { "type": "onlySound", "ObjectLjud": "land" } ] },
                 { "name": "Golv", "tag": "golv", "position": [0, 20, 0], "components": [
                   { "type": "BoxCollider" }, { "type": "Rigidbody", "isKinematic": true } ] },
                 { "name": "Bars", "components": [
                   { "type": "Animation", "playAutomatically": false, "clips": ["GallerVindOpen"] },
                   { "type": "AudioWhenAnimPlay", "gallerSound": "@BarsSound" } ] },
                 { "name": "BarsSound", "active": false })");
    a.playerAt(0);
    EXPECT_EQ(a.w.engine.trace().of("sound", "land").size(), 0u);
    // The player is already inside the zone and has made no sound, so the floor coming down from y
    // 20 is the only new arrival. Its tag sets it apart from him.
    a.w.find("Golv")->transform().setPosition(engine::Vec3(0, 1, 0));
    a.w.runFrames(3);
    EXPECT_EQ(a.w.engine.trace().of("sound", "land").size(), 1u);
    a.w.find("Bars")->get<engine::Animation>()->play("GallerVindOpen");
    a.w.runFrames(1);
    auto sound = a.w.find("BarsSound");
    ASSERT_TRUE(sound);
    // Switched off by hand so that a second activation would show. The 1.2 s then let the 1 s clip
    // run out, making the next play a fresh start.
    sound->setActive(false);
    a.w.runSeconds(1.2);
    a.w.find("Bars")->get<engine::Animation>()->play("GallerVindOpen");
    a.w.runFrames(2);
    EXPECT_FALSE(sound->activeSelf()) << "once a scene";
}

}  // namespace
