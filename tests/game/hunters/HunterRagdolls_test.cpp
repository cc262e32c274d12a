// The hunters' ragdolls: the delay and the fade, the old man's dropped gun, the thuds of falling
// bodies, the push from the gun and the blood on the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/hunters/BloodFaceRagdoll.h"
#include "game/hunters/GranpaRagdollShotFade.h"
#include "game/hunters/RagdollShotFade.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "support/Fixture.h"

namespace {

// The four clips are the ones ImpactWorld hands to its body part, and Transparent/VertexLit is the
// shader name the fade test expects on the body's own renderer halfway through the fade.
constexpr const char* kHunterRagdollsAssets = R"({ "sounds": {
    "fall": { "length": 0.3 }, "fallGrus": { "length": 0.3 }, "splash": { "length": 0.3 }, "thud": { "length": 0.3 }
}, "shaders": { "Standard": {}, "Transparent/VertexLit": {} } })";

// "GameController" with both recovery managers switched off (only their flags are read), and a
// ragdoll template of either hunter, copied by the test as a knock-out would.
struct RagdollWorld : fixture::World {
    // fadeFields is raw JSON pasted straight after the last field of the fade component in both
    // templates, so it has to begin with a comma, as in `, "fadeStartTime": 60`. Difficulty
    // defaults to 1, which keeps the 15 s wait of difficulty 3 out of the tests that don't ask for
    // it.
    explicit RagdollWorld(const std::string& fadeFields, int difficulty = 1) {
        put("assets.json", kHunterRagdollsAssets);
        put("templates/Shotgun.json", R"({ "name": "Shotgun", "tag": "shotgun" })");
        // This tail closes the template: it brings the comma after the component list and the last
        // brace, so it must come after fadeFields and the "} ]". Skin carries the renderer whose
        // alpha the tests read, and Held is the part that is switched off during the fade.
        const std::string parts = R"(,
            "children": [ { "name": "Held" }, { "name": "Skin", "components": [ { "type": "Renderer" } ] } ] })";
        put("templates/HexinaRagdollShoot.json",
            R"({ "name": "HexinaRagdollShoot", "components": [ { "type": "Renderer" },
                { "type": "RagdollShotFade", "rend": "@HexinaRagdollShoot#Renderer",
                  "ragdollTexture": "@HexinaRagdollShoot/Skin", "weapon": "@HexinaRagdollShoot/Held" )" +
                fadeFields + "} ]" + parts);
        // Held does two jobs here, as the Bat and as the point where the gun is dropped. The gun
        // itself is named with "$", which picks a template, while "@" picks an object.
        put("templates/GranpaRagdollShoot.json",
            R"({ "name": "GranpaRagdollShoot", "components": [ { "type": "Renderer" },
                { "type": "GranpaRagdollShotFade", "rend": "@GranpaRagdollShoot#Renderer",
                  "ragdollTexture": "@GranpaRagdollShoot/Skin", "Bat": "@GranpaRagdollShoot/Held",
                  "newShotgun": "$Shotgun", "dropShotgunPoint": "@GranpaRagdollShoot/Held" )" +
                fadeFields + "} ]" + parts);
        // The difficulty is stored before load, so whatever the scene reads at its start already
        // sees it.
        engine.settings().setInt("DifficultyData", difficulty);
        load(R"({ "objects": [
            { "name": "GameController", "components": [
                { "type": "hexinaRestartReal", "enabled": false },
                { "type": "granpaRestartReal", "enabled": false } ] } ] })");
    }
    // The returned reference turns false once the copy is destroyed, and the tests use that to
    // tell whether the body is gone.
    engine::Ref<engine::GameObject> knockOut(const std::string& name) {
        return engine::instantiate(engine::Ref<engine::GameObject>(engine.templateObject(name)),
                                   engine::Vec3(0, 0, 0), engine::Quat(1, 0, 0, 0));
    }
    // Neither this nor his() checks what it finds, so both need the "GameController" loaded by the
    // constructor.
    hexinaRestartReal& hers() { return *find("GameController")->get<hexinaRestartReal>(); }
    granpaRestartReal& his() { return *find("GameController")->get<granpaRestartReal>(); }
};

}  // namespace

namespace {

// Reads the Skin child and not the body's own renderer. The ragdoll is dereferenced, so it must
// still exist when this is called.
float skinAlpha(const engine::Ref<engine::GameObject>& ragdoll) {
    return ragdoll->transform().find("Skin")->gameObject().get<engine::Renderer>()->material.color().a;
}

// fadeStartTime is what the template asks for and fadeFrom is when the fade is expected to begin.
// The two differ only in the rows for difficulty 3.
struct DelayCase {
    int difficulty;
    float fadeStartTime;
    float fadeFrom;  // s after the knock-out
};

// The checks are placed around fadeFrom: 0.3 s before it, then 2.5, 4.8 and 5.2 s after it. With
// fadeFrom at 2 that is 1.7, 4.5, 6.8 and 7.2 s after the knock-out.
TEST(RagdollFade, LiesForItsDelayThenFadesFiveSecondsAndGoes) {
    const DelayCase cases[] = {
        {1, 2.0f, 2.0f},
        {2, 6.0f, 6.0f},
        {3, 2.0f, 15.0f},  // Extreme waits 15 s whatever the template says
        {3, 30.0f, 15.0f},
    };
    for (const auto& c : cases) {
        for (const char* name : {"HexinaRagdollShoot", "GranpaRagdollShoot"}) {
            const std::string what = std::string(name) + " on difficulty " + std::to_string(c.difficulty) +
                                     " with " + std::to_string(c.fadeStartTime);
            RagdollWorld w(R"(, "ragdollFade": false, "fadeStartTime": )" + std::to_string(c.fadeStartTime),
                           c.difficulty);
            w.runFrames(1);
            auto ragdoll = w.knockOut(name);
            w.runSeconds(c.fadeFrom - 0.3);
            // This has to be an ASSERT, because skinAlpha on a body that is already gone would
            // dereference an empty reference.
            ASSERT_TRUE(ragdoll) << what;
            EXPECT_FLOAT_EQ(skinAlpha(ragdoll), 1.0f) << what;
            EXPECT_TRUE(ragdoll->transform().find("Held")->gameObject().activeSelf()) << what;
            w.runSeconds(2.8);
            ASSERT_TRUE(ragdoll) << what;
            // A five second fade takes 0.2 of alpha each second, so 2.5 s in, 1 - 0.5 leaves 0.5.
            // The tolerance of 0.05 allows a quarter of a second either way.
            EXPECT_NEAR(skinAlpha(ragdoll), 1.0f - 0.2f * 2.5f, 0.05f) << what;
            EXPECT_FALSE(ragdoll->transform().find("Held")->gameObject().activeSelf()) << what;
            EXPECT_EQ(ragdoll->get<engine::Renderer>()->material.shader.name, "Transparent/VertexLit")
                << what;
            w.runSeconds(2.3);
            EXPECT_TRUE(ragdoll) << what << ": still there just before the 5 s";
            // Moves from 4.8 to 5.2 s of fading, so the end is pinned to within 0.2 s on either
            // side of five seconds.
            w.runSeconds(0.4);
            EXPECT_FALSE(ragdoll) << what;
        }
    }
}

// A fadeStartTime of 60 is far beyond the 9.2 s this test runs, so the delay cannot be what starts
// the fade; that leaves the capture flag.
TEST(RagdollFade, ACaptureDuringTheDelayStartsTheFadeAndTheBodyIsGoneFiveSecondsLater) {
    for (const char* name : {"HexinaRagdollShoot", "GranpaRagdollShoot"}) {
        RagdollWorld w(R"(, "ragdollFade": false, "fadeStartTime": 60)");
        w.runFrames(1);
        auto ragdoll = w.knockOut(name);
        w.runSeconds(3.0);
        EXPECT_FLOAT_EQ(skinAlpha(ragdoll), 1.0f) << name;
        // Each body watches its own hunter's manager.
        (name == std::string("HexinaRagdollShoot") ? w.his().playerDead : w.hers().playerDead) = true;
        // Had the wrong flag started the fade, a second of it would have brought the alpha down to
        // about 0.8.
        w.runSeconds(1.0);
        EXPECT_FLOAT_EQ(skinAlpha(ragdoll), 1.0f) << name << ": the other hunter's flag";
        (name == std::string("HexinaRagdollShoot") ? w.hers().playerDead : w.his().playerDead) = true;
        w.runSeconds(4.8);
        EXPECT_TRUE(ragdoll) << name;
        w.runSeconds(0.4);
        EXPECT_FALSE(ragdoll) << name;
    }
}

// ragdollFade is left at the component's own default here, where the other fade tests set it to
// false. The fade then ignores the 60 s delay: alpha is 0.8 after one second, and the body is gone
// by 1.0 + 4.2 = 5.2 s.
TEST(RagdollFade, AFadeSetFromTheStartBeginsAtOnce) {
    RagdollWorld w(R"(, "fadeStartTime": 60)");
    w.runFrames(1);
    auto ragdoll = w.knockOut("HexinaRagdollShoot");
    w.runSeconds(1.0);
    EXPECT_NEAR(skinAlpha(ragdoll), 0.8f, 0.05f);
    w.runSeconds(4.2);
    EXPECT_FALSE(ragdoll);
}

TEST(GranpaRagdoll, DropsTheShotgunOnlyWhileHeCarriesIt) {
    for (bool carries : {true, false}) {
        RagdollWorld w(R"(, "ragdollFade": false, "fadeStartTime": 60)");
        // The flag is set on the manager before the knock-out, as it decides whether the body
        // drops a gun. The run without it shows that no gun appears by itself.
        w.his().granpaHoldWeapon = carries;
        w.runFrames(1);
        w.knockOut("GranpaRagdollShoot");
        w.runFrames(2);
        EXPECT_EQ(static_cast<bool>(w.find("Shotgun(Clone)")), carries);
        // The flag must be down in both runs: the body clears it when it drops the gun, so he no
        // longer counts as armed.
        EXPECT_FALSE(w.his().granpaHoldWeapon);
        // The dropped gun outlives the body.
        w.hers().playerDead = true;
        // His flag is the one this body watches, so the fade begins despite the 60 s delay, and 6
        // s is enough for the five seconds it takes.
        w.his().playerDead = true;
        w.runSeconds(6.0);
        EXPECT_FALSE(w.find("GranpaRagdollShoot(Clone)"));
        EXPECT_EQ(static_cast<bool>(w.find("Shotgun(Clone)")), carries);
    }
}

// Uses a bare World because RagdollWorld brings a "GameController" with it. The template also has
// no renderer, skin or weapon, so the fade must get through without them. One second of delay and
// five of fading end at 6 s, inside the 7 s run.
TEST(RagdollFade, WithNoGameControllerItSaysSoAndStillFades) {
    fixture::World w;
    w.put("assets.json", kHunterRagdollsAssets);
    w.put("templates/R.json",
          R"({ "name": "R", "components": [ { "type": "RagdollShotFade", "fadeStartTime": 1,
        "ragdollFade": false } ] })");
    w.load(R"({ "objects": [] })");
    auto ragdoll = engine::instantiate(engine::Ref<engine::GameObject>(w.engine.templateObject("R")));
    w.runSeconds(7.0);
    EXPECT_FALSE(ragdoll);
    EXPECT_TRUE(w.logged("GameController"));
}

// A body part over a surface of the case's tag; the player is a falling box.
struct ImpactWorld : fixture::World {
    // The surface is 1 thick and centred at -0.5, so its top is at height 0. The arm's box reaches
    // 0.1 below its centre and the trigger sphere 0.15, so the trigger meets the surface just
    // before the box lands on it.
    explicit ImpactWorld(const std::string& tag) {
        put("assets.json", kHunterRagdollsAssets);
        load(R"({ "objects": [
            { "name": "Surface", "tag": ")" +
             tag + R"(", "static": true, "position": [0, -0.5, 0], "components": [
                { "type": "BoxCollider", "size": [4, 1, 4] } ] },
            { "name": "Arm", "position": [0, 1, 0], "components": [
                { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] },
                { "type": "SphereCollider", "isTrigger": true, "radius": 0.15 },
                { "type": "Rigidbody", "mass": 5 },
                { "type": "AudioSource", "playOnAwake": false },
                { "type": "RagdollTrigger", "bodyFall": "fall", "bodyFallGrus": "fallGrus", "waterSplash": "splash" },
                { "type": "ragdollFallSound", "ObjectLjud": "thud" } ] } ] })");
    }
    // Counts the times the clip was played, so a sound that repeats fails a test just as a missing
    // one does.
    int sounds(const char* clip) const { return static_cast<int>(engine.trace().of("sound", clip).size()); }
};

TEST(RagdollTrigger, TheThudGoesByWhatTheBodyLandsOn) {
    struct Case {
        const char* tag;
        const char* clip;
        bool floorThud;
    };
    // clip is the one sound expected from RagdollTrigger, with nullptr for none. floorThud is kept
    // apart because that sound comes from ragdollFallSound, which sits on the same arm and is
    // tested by the same fall.
    const Case cases[] = {{"floor", "fall", true},
                          {"grus", "fallGrus", false},
                          {"vallgrav", "splash", false},
                          {"golv", nullptr, false}};
    for (const auto& c : cases) {
        ImpactWorld w(c.tag);
        w.runSeconds(1.5);
        for (const char* clip : {"fall", "fallGrus", "splash"})
            EXPECT_EQ(w.sounds(clip), c.clip && clip == std::string(c.clip) ? 1 : 0) << c.tag << " " << clip;
        EXPECT_EQ(w.sounds("thud"), c.floorThud ? 1 : 0) << c.tag;
    }
}

// The run without RagdollTrigger is the control, showing that the box does stop the player. He
// would rest with his centre near 0.35, that is 0.1 for the arm's half height and 0.25 for his
// own.
TEST(RagdollTrigger, ThePlayerPassesThroughTheBody) {
    for (bool withTrigger : {true, false}) {
        fixture::World w;
        w.put("assets.json", kHunterRagdollsAssets);
        w.load(std::string(R"({ "objects": [
            { "name": "Arm", "static": true, "position": [0, 0, 0], "components": [
                { "type": "BoxCollider", "size": [2, 0.2, 2] },
                { "type": "SphereCollider", "isTrigger": true, "radius": 1.5 },
                { "type": "AudioSource", "playOnAwake": false } )") +
               (withTrigger ? R"(, { "type": "RagdollTrigger" })" : "") + R"( ] },
            { "name": "Player", "tag": "Player", "position": [0, 3, 0], "components": [
                { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] }, { "type": "Rigidbody", "mass": 70 } ] } ] })");
        // He enters the trigger sphere of radius 1.5 well before he reaches the box, which leaves
        // time for the pass-through to take effect. Two seconds of free fall then carry him far
        // below -1.
        w.runSeconds(2.0);
        if (withTrigger)
            EXPECT_LT(w.find("Player")->transform().position().y, -1.0f);
        else
            EXPECT_GT(w.find("Player")->transform().position().y, 0.0f);
    }
}

// Looks at 4.9 and 5.1 s, on both sides of the five seconds. The spawner stands at x = 3, away
// from the origin, so a copy left at the origin would fail the position check.
TEST(spawnRagdoll, LeavesTheRagdollInItsPlaceFiveSecondsOnAndGoes) {
    fixture::World w;
    w.put("templates/HexinaRagdoll.json", R"({ "name": "HexinaRagdoll" })");
    w.load(R"({ "objects": [ { "name": "Spawner", "position": [3, 0, 2], "components": [
        { "type": "spawnRagdoll", "hexinaRagdoll": "$HexinaRagdoll" } ] } ] })");
    w.runSeconds(4.9);
    EXPECT_FALSE(w.find("HexinaRagdoll(Clone)"));
    EXPECT_TRUE(w.find("Spawner"));
    w.runSeconds(0.2);
    auto ragdoll = w.find("HexinaRagdoll(Clone)");
    ASSERT_TRUE(ragdoll);
    EXPECT_NEAR(ragdoll->transform().position().x, 3.0f, 1e-4f);
    EXPECT_FALSE(w.find("Spawner"));
}

// The gun is at x = -2 and the body at x = 0, at the same height, so a push away from the gun
// moves it towards positive x. Gravity is off, and without a "ShotgunParent" the body has to stay
// where it is.
TEST(adForceToBody, PushesTheBodyAwayFromTheShotgun) {
    for (bool gun : {true, false}) {
        fixture::World w;
        w.load(std::string(R"({ "objects": [ )") +
               (gun ? R"({ "name": "ShotgunParent", "position": [-2, 1, 0] },)" : "") +
               R"({ "name": "Body", "position": [0, 1, 0], "components": [
                   { "type": "BoxCollider", "size": [0.3, 0.3, 0.3] },
                   { "type": "Rigidbody", "mass": 10, "useGravity": false },
                   { "type": "adForceToBody" } ] } ] })");
        w.runSeconds(0.5);
        const float x = w.find("Body")->transform().position().x;
        if (gun)
            EXPECT_GT(x, 0.2f);
        else
            EXPECT_NEAR(x, 0.0f, 1e-4f);
    }
}

// The image starts at alpha 0, so the full alpha seen after two frames must come from the
// component. Leaving those two frames aside, the checks fall at 0.7 and 0.9 s around the overlay's
// 0.8, then at 3.7 and 4.0 s around the start of the fade at 3.8.
TEST(BloodFaceRagdoll, FullAlphaAtOnceOverlayAfterPointEightFadeAfterThreeMore) {
    fixture::World w;
    w.load(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Blood", "components": [ { "type": "RectTransform" }, { "type": "Image", "color": [1, 0, 0, 0] } ] },
        { "name": "BloodOverlay", "active": false } ] },
        { "name": "Body", "components": [ { "type": "BloodFaceRagdoll", "bloodScreenHit": "@Canvas/Blood#Image",
            "bloodScreenHitTexture": "@Canvas/BloodOverlay" } ] } ] })");
    auto image = w.find("Canvas")->transform().find("Blood")->gameObject().get<engine::Image>();
    auto overlay = w.find("Canvas")->transform().find("BloodOverlay");
    auto blood = w.find("Body")->get<BloodFaceRagdoll>();
    w.runFrames(2);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    w.runSeconds(0.7);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    w.runSeconds(0.2);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    w.runSeconds(2.8);
    // bloodHitON is true while the blood fades and false both before and after, so here it shows
    // that the fade has not begun.
    EXPECT_FALSE(blood->bloodHitON);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    w.runSeconds(0.3);
    EXPECT_TRUE(blood->bloodHitON);
    EXPECT_LT(image->alpha(), 1.0f);
    w.runSeconds(3.0);
    // About 3.2 s after the fade began it must be over: the flag is down again, the image is
    // almost clear and the overlay is switched off.
    EXPECT_FALSE(blood->bloodHitON);
    EXPECT_LT(image->alpha(), 0.1f);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
}

}  // namespace
