// The first-day trigger that wakes the hunters, the boat's prompt, the waking voice and the ending
// camera's half-speed move.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/days/SoundEffectsPlayerInBed.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "support/Fixture.h"

namespace {

using engine::Vec3;

// The hunters' objects stay hidden, so their components wake without their start-up.
constexpr const char* kTriggers = R"({ "objects": [
  { "name": "Floor", "static": true, "position": [0, -0.5, 0],
    "components": [ { "type": "BoxCollider", "size": [60, 1, 60] } ] },
  { "name": "Player", "tag": "Player", "position": [0, 1.3, 0],
    "components": [ { "type": "CharacterController", "height": 2.55, "radius": 0.5 } ] },
  { "name": "Thing", "position": [0, 1, -10], "components": [
      { "type": "BoxCollider", "size": [0.4, 0.4, 0.4] }, { "type": "Rigidbody", "isKinematic": true } ] },
  { "name": "Hexina", "active": false, "components": [ { "type": "EnemyAIHexina", "enabled": false } ] },
  { "name": "Granpa", "active": false, "components": [ { "type": "EnemyAIGrandpa", "enabled": false } ] },
  { "name": "FirstDay", "position": [10, 1, 0], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 3, 2] },
      { "type": "firstDayTrigger", "hexina": "@Hexina", "granpa": "@Granpa" } ] },
  { "name": "Boat", "position": [-10, 1, 0], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 3, 2] },
      { "type": "startBoat", "startButton": "@Canvas/BoatStart" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "BoatStart", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] },
  { "name": "Markers", "components": [
      { "type": "PlayWithHexinaGrampsOrBoth" }, { "type": "DestroyInMainScene" }, { "type": "EndSceneControll" } ] }
] })";

// Each test builds its own world, so a trigger that has fired or a hunter that has been woken in
// one test cannot leak into the next.
struct TriggerWorld : fixture::World {
    TriggerWorld() {
        load(kTriggers);
        runFrames(1);
    }
    // Moves by setting the position outright, then runs a tenth of a second so that the physics
    // steps can notice the overlap begin or end. Checks placed straight after a call rely on that
    // wait.
    void moveTo(const char* who, const Vec3& at) {
        find(who)->transform().setPosition(at);
        runSeconds(0.1);
    }
    // Walks the whole object list because find() passes over inactive objects, and this hunter's
    // object stays inactive throughout. Callers get a live reference, so they can both read and
    // overwrite the component's fields.
    EnemyAIHexina& hexina() const {
        for (const auto& o : engine.objects())
            if (o->name == "Hexina") return *o->get<EnemyAIHexina>();
        // The method returns a reference and has no empty value to give back, so a missing object
        // ends the test with an exception.
        throw std::runtime_error("no Hexina");
    }
    EnemyAIGrandpa& granpa() const {
        for (const auto& o : engine.objects())
            if (o->name == "Granpa") return *o->get<EnemyAIGrandpa>();
        throw std::runtime_error("no Granpa");
    }
};

TEST(FirstDayTrigger, IgnoresAnythingButThePlayerAndWakesBothHuntersOnce) {
    TriggerWorld w;
    // This is the centre of the trigger's box, so the untagged body is well inside it and only its
    // missing Player tag can keep the hunters asleep.
    w.moveTo("Thing", Vec3(10, 1, 0));
    w.runSeconds(0.5);
    EXPECT_FALSE(w.hexina().enabled());
    EXPECT_FALSE(w.granpa().enabled());
    EXPECT_TRUE(w.find("FirstDay")) << "still armed";

    // The height stays at the player's starting 1.3, so the move changes x alone.
    w.moveTo("Player", Vec3(10, 1.3, 0));
    EXPECT_TRUE(w.hexina().enabled());
    EXPECT_TRUE(w.granpa().enabled());
    // The value is still exactly 20 after the tenth of a second in moveTo: the hunters' objects
    // are inactive, so enabling the components starts no countdown.
    EXPECT_FLOAT_EQ(w.hexina().timer, 20.0f);
    EXPECT_FLOAT_EQ(w.granpa().timer, 20.0f);
    EXPECT_FALSE(w.find("FirstDay"));

    // Gone for good: the player lingering again changes nothing.
    w.hexina().setEnabled(false);
    // Both values differ from what the trigger writes (enabled, and 20), so a second firing would
    // show up in either check below.
    w.hexina().timer = 3.0f;
    // The player has to leave before coming back, since staying inside would not count as a new
    // entry.
    w.moveTo("Player", Vec3(0, 1.3, 0));
    w.moveTo("Player", Vec3(10, 1.3, 0));
    w.runSeconds(0.5);
    EXPECT_FALSE(w.hexina().enabled());
    EXPECT_FLOAT_EQ(w.hexina().timer, 3.0f);
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

TEST(StartBoat, ShowsTheButtonWhileThePlayerStandsAtTheBoat) {
    TriggerWorld w;
    // The thing stays in the boat's box while the player arrives, so that it can later leave with
    // the player still inside.
    w.moveTo("Thing", Vec3(-10, 1, 0));
    EXPECT_FALSE(w.find("BoatStart")) << "an untagged object changes nothing";
    w.moveTo("Player", Vec3(-10, 1.3, 0));
    EXPECT_TRUE(w.find("BoatStart"));
    // This is the thing's starting place, outside the box. A prompt hidden on any exit, whatever
    // the tag, would fail the next check.
    w.moveTo("Thing", Vec3(0, 1, -10));
    EXPECT_TRUE(w.find("BoatStart")) << "the thing leaving changes nothing either";
    // The button follows the player's exit as well as the entry, so the prompt can be shown again
    // on a later visit.
    w.moveTo("Player", Vec3(0, 1.3, 0));
    EXPECT_FALSE(w.find("BoatStart"));
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

TEST(SoundEffectsPlayerInBed, TheVoiceReplacesWhatItsSourcePlays) {
    fixture::World w;
    w.put("assets.json", R"({ "sounds": { "voice": { "length": 3 }, "radio": { "length": 10 } } })");
    w.load(R"({ "objects": [ { "name": "Bed", "components": [
        { "type": "AudioSource", "clip": "radio" },
        { "type": "SoundEffectsPlayerInBed", "startText": "voice" } ] } ] })");
    // The source has no playOnAwake setting, and these frames are enough for it to begin its radio
    // clip unasked.
    w.runFrames(2);
    EXPECT_EQ(w.engine.trace().of("sound", "radio").size(), 1u);
    EXPECT_TRUE(w.engine.trace().of("sound", "voice").empty()) << "starting does nothing";
    w.find("Bed")->get<SoundEffectsPlayerInBed>()->startTextSound();
    EXPECT_EQ(w.engine.trace().of("sound", "voice").size(), 1u);
    auto source = w.find("Bed")->get<engine::AudioSource>();
    // The voice is put into the source itself and not played over it, which is why the radio
    // cannot go on underneath.
    EXPECT_EQ(source->clip.name, "voice");
    // The lengths tell the two outcomes apart: the 3 s voice is over after 3.2 s, while a 10 s
    // radio still running would keep the source playing.
    w.runSeconds(3.2);
    EXPECT_FALSE(source->isPlaying()) << "the radio went with the replaced clip";
}

TEST(AnimationSpeed1, TheEndingCameraMovesAtHalfSpeedForTwiceItsLength) {
    fixture::World w;
    w.put("assets.json", R"({ "clips": { "EndBookCamera": { "length": 4 } } })");
    w.load(R"({ "objects": [
      { "name": "EndCamera", "components": [
          { "type": "Animation", "playAutomatically": false, "clips": ["EndBookCamera"] } ] },
      { "name": "Director", "components": [ { "type": "animationSpeed1", "CameraAnim": "@EndCamera" } ] } ] })");
    w.runFrames(1);
    auto& clips = *w.find("EndCamera")->get<engine::Animation>();
    // The scene gives no speed, so after one frame the 0.5 can only come from the Director's
    // component.
    EXPECT_FLOAT_EQ(clips.state("EndBookCamera").speed, 0.5f);
    // Four seconds of clip at half speed take 4 / 0.5 = 8 s. The checks stand on either side of
    // that, at about 7.8 s and 8.2 s. At full speed the clip would already be over at the first
    // one.
    w.runSeconds(7.8);
    EXPECT_TRUE(clips.isPlaying("EndBookCamera"));
    w.runSeconds(0.4);
    EXPECT_FALSE(clips.isPlaying("EndBookCamera"));
    for (const auto& l : w.logs()) ADD_FAILURE() << l;
}

}  // namespace
