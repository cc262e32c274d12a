/*
 * Tests the wind of a long fall, the landing sound and the swap of two ambience sources by
 * stepping small scenes built from JSON. Wind holds one switched-off sound holder that a test
 * drives by hand, while Zone walks capsules into a trigger volume carrying both playerLandBR and
 * stratFallTimer. Started sounds are counted from the engine's trace, which runs from the building
 * of the world, and other effects are read from component fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "game/house/backgroundSound.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/playerFallingSound.h"
#include "game/player/playerLandBR.h"
#include "game/player/stratFallTimer.h"
#include "support/Fixture.h"

namespace {

size_t soundCount(const fixture::World& w, const std::string& clip) {
    return w.engine.trace().of("sound", clip).size();
}

// Name lookups skip inactive objects; the holders start switched off.
engine::Ref<engine::GameObject> anyNamed(fixture::World& w, const std::string& name) {
    for (const auto& o : w.engine.objects())
        if (o->name == name) return engine::Ref<engine::GameObject>(o.get());
    return {};
}

struct Wind {
    fixture::World w;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<playerFallingSound> wind;
    engine::Ref<engine::AudioSource> source;
    Wind() {
        // The clip lasts 10 s, longer than the tests run after the wind starts, so it cannot end
        // on its own while it is still expected to play.
        w.put("assets.json", R"({"sounds": {"wind": {"length": 10}}})");
        w.load(R"({"objects": [{"name": "FallSound", "active": false, "components": [
            {"type": "AudioSource", "playOnAwake": false, "volume": 0.8},
            {"type": "playerFallingSound", "fallWindSound": "wind"}]}]})");
        holder = anyNamed(w, "FallSound");
        wind = holder->get<playerFallingSound>();
        source = holder->get<engine::AudioSource>();
    }
    // The controller's side of a long fall: holder on, the wind after a while, holder off on landing.
    void fall() {
        holder->setActive(true);
        // 1.7 s without wind leaves the source silent first: at the rate the first test measures,
        // 0.8 is gone after 0.4 s.
        w.runSeconds(1.7);
        wind->playerFalling();
        w.runSeconds(0.5);
    }
};

}  // namespace

TEST(PlayerFallingSound, WindFadesInToFullAndOutBeforeItStarts) {
    Wind f;
    f.holder->setActive(true);
    f.w.runSeconds(0.2);
    // 0.4 lost in 0.2 s is a fade of 2 per second; the tolerance of 0.05 allows about 0.025 s of
    // frame rounding.
    EXPECT_NEAR(f.source->volume, 0.8f - 0.4f, 0.05f);  // no wind yet: the source fades out
    f.w.runSeconds(0.5);
    EXPECT_EQ(f.source->volume, 0.0f);

    f.wind->playerFalling();
    EXPECT_TRUE(f.wind->soundPlaying);
    EXPECT_TRUE(f.wind->fadingSound);
    EXPECT_EQ(f.source->clip.name, "wind");
    EXPECT_EQ(soundCount(f.w, "wind"), 1u);
    f.w.runSeconds(0.2);
    EXPECT_TRUE(f.wind->fadingSound);
    f.w.runSeconds(0.2);
    EXPECT_FALSE(f.wind->fadingSound);
    const float full = f.source->volume;
    EXPECT_GE(full, 0.6f);
    f.w.runSeconds(0.5);
    EXPECT_EQ(f.source->volume, full);  // stays there while the wind blows

    f.wind->playerFalling();  // already blowing: not restarted
    EXPECT_EQ(soundCount(f.w, "wind"), 1u);
    f.wind->playerFallingNot();
    EXPECT_FALSE(f.wind->soundPlaying);
}

TEST(PlayerFallingSound, EveryLongFallGetsItsWind) {
    Wind f;
    f.fall();
    // Landing here is only the switch-off, with no call to playerFallingNot. It has to clear
    // soundPlaying, or the next playerFalling would count as already blowing and start nothing,
    // and it has to bring back the scene's volume of 0.8.
    f.holder->setActive(false);  // landed
    EXPECT_FALSE(f.wind->soundPlaying);
    EXPECT_FLOAT_EQ(f.source->volume, 0.8f);
    f.fall();
    EXPECT_EQ(soundCount(f.w, "wind"), 2u);
    EXPECT_TRUE(f.source->isPlaying());
    EXPECT_GE(f.source->volume, 0.6f);
}

namespace {

// A player capsule that walks into a trigger zone.
const char* kZoneScene = R"({"objects": [
  {"name": "Ground", "static": true, "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "Player", "tag": "Player", "position": [8, 1.1, -0.6], "components": [
     {"type": "CharacterController", "height": 2, "radius": 0.4},
     {"type": "FPSControllerNEW", "enabled": false}]},
  {"name": "Box", "position": [-8, 1.1, 0.6], "components": [
     {"type": "CharacterController", "height": 2, "radius": 0.4}]},
  {"name": "SoundHolder", "components": [{"type": "soundEffects", "landBRSound": "landBR"}]},
  {"name": "Outside", "components": [{"type": "backgroundSound"}]},
  {"name": "Inside", "components": [{"type": "backgroundSound"}]},
  {"name": "Zone", "position": [0, 1, 0], "components": [
     {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
     {"type": "playerLandBR", "soundHolder": "@SoundHolder"},
     {"type": "stratFallTimer", "player": "@Player", "Sound1": "@Outside", "Sound2": "@Inside"}]}
]})";

struct Zone {
    fixture::World w;
    Zone() {
        w.put("assets.json", R"({"sounds": {"landBR": {"length": 1}}})");
        w.load(kZoneScene);
        w.runFrames(2);
    }
    void walkIn(const std::string& who) {
        auto cc = w.find(who)->get<engine::CharacterController>();
        // Player starts at x = 8 and Box at x = -8, so 16 moves of 0.5 bring either to about 0,
        // the middle of the zone. Their z values lie 1.2 apart, more than two radii of 0.4, so the
        // capsules do not touch.
        const float dir = w.find(who)->transform().position().x > 0 ? -1.0f : 1.0f;
        for (int i = 0; i < 16; ++i) {
            cc->move({dir * 0.5f, -0.05f, 0.0f});
            w.runFrames(1);
        }
    }
};

}  // namespace

TEST(PlayerLandBR, ThePlayerDroppingInHearsTheLandingOnce) {
    Zone z;
    z.walkIn("Box");  // not the player: nothing
    EXPECT_EQ(soundCount(z.w, "landBR"), 0u);
    EXPECT_FALSE(z.w.find("Outside")->get<backgroundSound>()->fadeDown);

    z.walkIn("Player");
    EXPECT_EQ(soundCount(z.w, "landBR"), 1u);
    EXPECT_FALSE(z.w.find("Zone"));  // switched itself off
}

TEST(StratFallTimer, ThePlayerEnteringMarksTheFallAndSwapsTheAmbience) {
    Zone z;
    z.walkIn("Player");
    // playerLandBR switches the shared Zone object off during this same walk, so these checks also
    // show that stratFallTimer still gets its turn.
    EXPECT_TRUE(z.w.find("Player")->get<FPSControllerNEW>()->fallTimerStarted);
    EXPECT_TRUE(z.w.find("Outside")->get<backgroundSound>()->fadeDown);
    EXPECT_FALSE(z.w.find("Outside")->get<backgroundSound>()->fadeUp);
    EXPECT_TRUE(z.w.find("Inside")->get<backgroundSound>()->fadeUp);
}
