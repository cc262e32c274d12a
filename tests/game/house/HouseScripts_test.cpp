// The small house scripts: objects that remove or switch themselves off after a while, and the
// one-line look helpers.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/render/Renderer.h"
#include "game/house/DestroyMotDec.h"
#include "game/house/NoteChanging.h"
#include "support/Fixture.h"

namespace {

// The keys under "textures" and "materials" are the names the scenes below refer to, so a renamed
// key must be renamed there too. note1 to note4 also matter by spelling, because the look test
// rebuilds the expected name from "note" and a digit.
constexpr const char* kHouseScriptsAssets = R"({
  "textures": { "note1": {}, "note2": {}, "note3": {}, "note4": {}, "water": {} },
  "materials": { "Plain": {} }
})";

// Each object carries one timed row; all are on from the start.
constexpr const char* kHouseScriptsScene = R"({ "objects": [
  { "name": "Radio", "components": [ { "type": "PlayingRadioDisable", "time": 2 } ] },
  { "name": "Spark", "components": [ { "type": "disableScript", "time": 2 } ] },
  { "name": "Flash", "components": [ { "type": "disablescript3", "time": 2 } ] },
  { "name": "Glow", "components": [ { "type": "disableScript2" } ] },
  { "name": "Steam", "components": [ { "type": "SteamTimer" } ] },
  { "name": "Debris", "components": [ { "type": "destroyObjects", "timer": 3 } ] },
  { "name": "Splinter", "components": [ { "type": "destroyInSeconds" } ] },
  { "name": "Zone", "components": [ { "type": "triggerDestroy", "Parent": "@ZoneParent" } ] },
  { "name": "ZoneParent" },
  { "name": "Puff", "components": [ { "type": "ParticleSystem", "looping": false, "duration": 1.5, "startLifetime": 2 },
      { "type": "DestroyParticleScript" } ] }
] })";

// Writing the assets comes before the load, so that names in the scene can be resolved. The single
// frame then lets the scripts start, which makes the end of the constructor the zero point for the
// times in kRows, to within a frame.
struct House : fixture::World {
    House() {
        put("assets.json", kHouseScriptsAssets);
        load(kHouseScriptsScene);
        runFrames(1);
    }
    // Active and not removed.
    bool there(const char* name) const {
        // Compares names across the engine's whole object list and lets the first match decide. A
        // removed object falls through to false, and one that is switched off, itself or through a
        // parent, gives false from activeInHierarchy, so callers cannot tell the two apart.
        for (const auto& o : engine.objects())
            if (o->name == name) return o->activeInHierarchy();
        return false;
    }
    // Matches by name alone, so it also returns an object that is switched off. The result is an
    // empty Ref when the name is absent, and callers here use it without checking, so they must
    // ask for a name the scene has.
    engine::Ref<engine::GameObject> object(const char* name) const {
        for (const auto& o : engine.objects())
            if (o->name == name) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
};

struct Row {
    const char* object;
    double seconds;  // from the start until it goes
};
// Radio, Spark, Flash and Debris repeat the value their scene row sets. Puff is the particle
// system's duration plus its start lifetime, 1.5 + 2 = 3.5. Glow, Steam, Splinter and ZoneParent
// have no time in the scene, so their numbers pin the scripts' own defaults. Zone is timed through
// ZoneParent, the object its Parent field names.
const Row kRows[] = {
    {"Radio", 2},  {"Spark", 2},      {"Flash", 2},       {"Glow", 10},  {"Steam", 30},
    {"Debris", 3}, {"Splinter", 1.3}, {"ZoneParent", 20}, {"Puff", 3.5},
};

TEST(HouseScripts, EachRowGoesAfterItsTime) {
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.object);
        House w;
        w.runSeconds(row.seconds - 0.1);
        EXPECT_TRUE(w.there(row.object));
        w.runSeconds(0.2);
        EXPECT_FALSE(w.there(row.object));
    }
}

// Forty seconds outlast the longest row, Steam's 30, so a script counting unscaled time would
// already have gone. The 31 s that follow are enough for the same row once time runs again, which
// shows that the waits were held and not lost.
TEST(HouseScripts, WithTheTimeScaleAtZeroNothingGoes) {
    House w;
    w.engine.setTimeScale(0.0f);
    w.runSeconds(40);
    for (const auto& row : kRows) EXPECT_TRUE(w.there(row.object)) << row.object;
    w.engine.setTimeScale(1.0f);
    w.runSeconds(31);
    for (const auto& row : kRows) EXPECT_FALSE(w.there(row.object)) << row.object;
}

TEST(HouseScripts, SwitchedOffAndOnWithinItsWaitTheFirstWaitStillEndsIt) {
    for (const char* name : {"Radio", "Spark", "Flash"}) {
        SCOPED_TRACE(name);
        House w;
        // The Ref is taken while the object exists and is kept through the switch-offs, so the
        // same object can be switched on again later.
        auto o = w.object(name);
        w.runSeconds(1.0);
        o->setActive(false);
        w.runSeconds(0.5);
        o->setActive(true);  // a second wait starts
        w.runSeconds(0.6);   // 2.1 s after the first switch-on
        EXPECT_FALSE(o->activeSelf()) << "the first wait outlived the switch-off";
        // Every switch-on adds a wait that nothing cancels: the one from 1.5 s ends it again at 3.5 s,
        // the one from 2.1 s at 4.1 s.
        o->setActive(true);
        // Now 3.1 s after the start: the object must still be on, because the next wait, begun at
        // 1.5 s, has 0.4 s to go.
        w.runSeconds(1.0);
        EXPECT_TRUE(o->activeSelf());
        w.runSeconds(0.5);
        EXPECT_FALSE(o->activeSelf()) << "the second wait, 2 s after the second switch-on";
        o->setActive(true);
        // Reaches 4.2 s, just past the end of the wait begun at 2.1 s. The switch-on at 3.6 s
        // started one more, but that runs to 5.6 s and cannot be what ends the object here.
        w.runSeconds(0.6);
        EXPECT_FALSE(o->activeSelf()) << "the third wait";
    }
}

// A count carried over from the first 20 s would end the steam 10 s after it is switched on again,
// and one that ran on while off would end it sooner still. Being on at 29.5 s and off at 30.1 s
// leaves only a fresh count of 30.
TEST(HouseScripts, SteamCountsOnlyWhileOnAndFromZeroAtEachSwitchOn) {
    House w;
    auto steam = w.object("Steam");
    w.runSeconds(20);
    steam->setActive(false);
    w.runSeconds(20);
    steam->setActive(true);
    w.runSeconds(29.5);
    EXPECT_TRUE(steam->activeSelf());
    w.runSeconds(0.6);
    EXPECT_FALSE(steam->activeSelf());
}

TEST(HouseHelpers, LookAndOneLineHelpers) {
    fixture::World w;
    w.put("assets.json", kHouseScriptsAssets);
    w.load(R"({ "objects": [
      { "name": "Note", "components": [ { "type": "Renderer", "material": "Plain" }, { "type": "NoteChanging",
          "Note1": "note1", "Note2": "note2", "Note3": "note3", "Note4": "note4" } ] },
      { "name": "Ghostly", "components": [ { "type": "Renderer", "material": "Plain" }, { "type": "InvinsibleObj" } ],
        "children": [ { "name": "Part", "components": [ { "type": "Renderer", "material": "Plain" } ] },
                      { "name": "Hidden", "active": false, "components": [ { "type": "Renderer", "material": "Plain" } ] } ] },
      { "name": "Pond", "components": [ { "type": "Renderer", "material": "Plain" },
          { "type": "waterMoving", "Scrollx": 0.5, "Scrolly": 0.25 } ] },
      { "name": "Dec" }, { "name": "BrokenDec", "active": false },
      { "name": "Shelf", "components": [ { "type": "DestroyMotDec", "Dec": "@Dec", "BrokenDec": "@BrokenDec" } ] },
      { "name": "Slow", "components": [ { "type": "SlowMotion" } ] }
    ] })");
    w.runFrames(1);
    auto note = w.find("Note")->get<NoteChanging>();
    ASSERT_GE(note->RandomNR, 1.0f);
    ASSERT_LE(note->RandomNR, 4.0f);
    // The cast drops the fraction, so a RandomNR of 2.7 has to show note2. The range asserts above
    // keep the built name within the four textures of the asset list.
    EXPECT_EQ(note->rend->material.mainTexture.name,
              "note" + std::to_string(static_cast<int>(note->RandomNR)));
    EXPECT_EQ(w.find("Ghostly")->get<engine::Renderer>()->material.renderQueue, 2002);
    EXPECT_EQ(w.find("Part")->get<engine::Renderer>()->material.renderQueue, 2002);
    EXPECT_EQ(w.engine.time().timeScale(), 0.4f);
    // The SlowMotion object has already set the scale to 0.4. Putting it back lets the next two
    // seconds pass at full speed for the scrolling check.
    w.engine.setTimeScale(1.0f);
    w.runSeconds(2.0);
    const auto offset = w.find("Pond")->get<engine::Renderer>()->material.mainTextureOffset;
    // The elapsed time is read from the engine because the first frame also counts. At t = 2 the
    // offset should be near (1.0, 0.5), and the 0.02 margin allows the x value to lag by about
    // 0.04 s.
    const auto t = static_cast<float>(w.engine.time().timeSinceLevelLoad());
    EXPECT_NEAR(offset.x, 0.5f * t, 0.02f);
    EXPECT_NEAR(offset.y, 0.25f * t, 0.02f);
    // Called directly, with no frame run before the checks, so the swap must show at once: Dec can
    // no longer be found, and BrokenDec, which the scene has switched off, can.
    w.find("Shelf")->get<DestroyMotDec>()->destroyDec();
    EXPECT_FALSE(w.find("Dec"));
    EXPECT_TRUE(w.find("BrokenDec"));
}

}  // namespace
