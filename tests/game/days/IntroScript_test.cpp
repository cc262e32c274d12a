// The intro's marks: what each operation that the cut-scene's clip calls does to the gate, the
// bridge, the old man's figure, the sounds and the player's ragdoll.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "game/days/IntroScript.h"
#include "support/Fixture.h"

namespace {

// Checks the methods that the intro's clip calls by name, one mark at a time. The fixture writes
// the assets and a ragdoll template, loads a scene that wires the script to its targets, and runs
// one frame so the script has started. Most tests then call the marks directly and look at which
// objects are active, which clips play and which sounds the trace holds. The last one plays the
// clip itself, whose events at 1 s and 2 s must reach the same methods.
const char* kIntroScriptAssets = R"({
  "clips": { "IntroGrindOpen": { "length": 4 }, "IntroGrindClose": { "length": 4 }, "GrindLocked": { "length": 1 },
             "BryggaUpp": { "length": 5 }, "idle": { "length": 2, "wrap": "loop" }, "shootGun": { "length": 1.5 },
             "IntroAnimation": { "length": 10, "events": [ { "time": 1, "op": "openGrind" },
                                                           { "time": 2, "op": "playerGetShot" } ] } },
  "sounds": { "walk": { "length": 1 }, "music": { "length": 30 }, "open": { "length": 2 },
              "close": { "length": 2 }, "bridge": { "length": 3 }, "scare": { "length": 1 } }
})";

// In the script's fields "@" points to a scene object, "$" to a template and a bare name to a
// sound. The sound objects and Granpa start inactive, so finding one by name later shows that a
// mark switched it on. Behind, RagdollPoint and CutScene have positions away from the origin, so a
// placement that was left out cannot pass by chance.
const char* kIntroScriptScene = R"({ "objects": [
  { "name": "Gate", "components": [ { "type": "Animation", "playAutomatically": false,
                                      "clips": ["IntroGrindOpen", "IntroGrindClose"] } ] },
  { "name": "GateLock", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["GrindLocked"] } ] },
  { "name": "Bridge", "rotation": [10, 0, 0],
    "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["BryggaUpp"] } ] },
  { "name": "Granpa", "active": false, "children": [
      { "name": "Model", "components": [ { "type": "Animation", "playAutomatically": false,
                                           "clips": ["idle", "shootGun"] } ] } ] },
  { "name": "Behind", "position": [3, 0, -2], "rotation": [0, 180, 0] },
  { "name": "Eye" },
  { "name": "RagdollPoint", "position": [1, 0.2, 5], "rotation": [0, 45, 0] },
  { "name": "Walk", "active": false, "components": [ { "type": "AudioSource", "clip": "walk" } ] },
  { "name": "Music", "active": false, "components": [ { "type": "AudioSource", "clip": "music" } ] },
  { "name": "Open", "active": false, "components": [ { "type": "AudioSource", "clip": "open" } ] },
  { "name": "Close", "active": false, "components": [ { "type": "AudioSource", "clip": "close" } ] },
  { "name": "BridgeSound", "active": false, "components": [ { "type": "AudioSource", "clip": "bridge" } ] },
  { "name": "CutScene", "position": [7, 1, 2], "components": [
      { "type": "Animation", "playAutomatically": false, "clips": ["IntroAnimation"] },
      { "type": "IntroScript", "Grind": "@Gate", "GrindLock": "@GateLock", "Brygga": "@Bridge",
        "granpa": "@Granpa", "granpaAnim": "@Granpa/Model", "granpaPos": "@Behind", "playerCamEye": "@Eye",
        "playerRagdoll": "$PlayerRagdoll", "playerRagdollPos": "@RagdollPoint", "granpaJumpscareSound": "scare",
        "playerWalkSound": "@Walk", "introMusic": "@Music", "gateOpenSound": "@Open", "gateCloseSound": "@Close",
        "BryggaUppSound": "@BridgeSound" } ] }
] })";

struct Intro : fixture::World {
    Intro() {
        // The assets and the template are written before the load because the scene refers to both
        // by name.
        put("assets.json", kIntroScriptAssets);
        put("templates/PlayerRagdoll.json", R"({ "name": "PlayerRagdoll" })");
        load(kIntroScriptScene);
        // The bridge is lowered when the script starts, so without this frame it would still be at
        // the scene's 10 degrees.
        runFrames(1);
        script = find("CutScene")->get<IntroScript>();
    }
    engine::Ref<IntroScript> script;
    // The reference is followed unchecked, so the object must be active and carry an Animation.
    // Model can be used only after Granpa has been brought out.
    engine::Animation& clips(const char* name) { return *find(name)->get<engine::Animation>(); }
    bool sounded(const char* clip) { return !engine.trace().of("sound", clip).empty(); }
};

TEST(IntroScript, LowersTheBridgeWhenItStarts) {
    Intro w;
    const engine::Quat lowered = engine::math::euler(engine::Vec3(-0.983f, 0.0f, 0.0f));
    // Comparing the angle between the rotations avoids Euler read-back, where -0.983 could come
    // back as 359.017.
    EXPECT_NEAR(engine::math::angle(w.find("Bridge")->transform().localRotation(), lowered), 0.0f, 0.01f);
}

TEST(IntroScript, TheWalkTheGateAndTheBridgeMarks) {
    Intro w;
    w.script->startWalkSound();
    EXPECT_TRUE(w.find("Walk") && w.find("Music"));
    w.script->openGrind();
    EXPECT_TRUE(w.clips("Gate").isPlaying("IntroGrindOpen"));
    EXPECT_TRUE(w.find("Open"));
    w.script->closeGrind();
    EXPECT_TRUE(w.clips("Gate").isPlaying("IntroGrindClose"));
    EXPECT_TRUE(w.clips("GateLock").isPlaying("GrindLocked"));
    EXPECT_TRUE(w.find("Close"));
    // Closing also switches the opening sound's object off, so the two gate sounds do not stay on
    // together.
    EXPECT_FALSE(w.find("Open"));
    w.script->bryggaUp();
    EXPECT_TRUE(w.clips("Bridge").isPlaying("BryggaUpp"));
    EXPECT_TRUE(w.find("BridgeSound"));
    w.runFrames(2);
    // Open has been switched off again by now, yet its sound must be listed: the trace keeps what
    // was played, not what is playing.
    for (const char* clip : {"walk", "music", "open", "close", "bridge"})
        EXPECT_TRUE(w.sounded(clip)) << clip;
}

TEST(IntroScript, TheOldManAppearsBehindThePlayerAndShoots) {
    Intro w;
    w.script->granpaJumpScare();
    const auto scare = w.engine.trace().of("sound", "scare");
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(scare.size(), 1u);
    // The position is that of CutScene, the object that carries the script, printed with two
    // decimals.
    EXPECT_EQ(scare.front().detail, "at (7.00, 1.00, 2.00)");

    w.script->granpaStandBehind();
    auto granpa = w.find("Granpa");
    ASSERT_TRUE(granpa);
    EXPECT_EQ(granpa->transform().position(), w.find("Behind")->transform().position());
    EXPECT_NEAR(engine::math::angle(granpa->transform().rotation(), w.find("Behind")->transform().rotation()),
                0.0f, 0.01f);
    auto& model = w.clips("Model");
    EXPECT_TRUE(model.isPlaying("idle"));

    // The speed is set to 0 so that the 1 checked below can only come from granpaShoot.
    model.state("shootGun").speed = 0.0f;
    w.script->granpaShoot();
    EXPECT_EQ(model.state("shootGun").speed, 1.0f);
    w.runFrames(30);  // past the cross-fade
    EXPECT_TRUE(model.isPlaying("shootGun"));
    // The idle clip loops and would never end by itself, so its absence shows that the cross-fade
    // replaced it.
    EXPECT_FALSE(model.isPlaying("idle"));
}

TEST(IntroScript, TheShotLeavesThePlayersRagdollAtItsPoint) {
    Intro w;
    w.script->playerGetShot();
    EXPECT_FALSE(w.find("Eye"));
    // Objects made from a template carry the suffix "(Clone)", which tells the ragdoll from its
    // template.
    auto ragdoll = w.find("PlayerRagdoll(Clone)");
    ASSERT_TRUE(ragdoll);
    EXPECT_EQ(ragdoll->transform().position(), w.find("RagdollPoint")->transform().position());
}

TEST(IntroScript, TheCutScenesClipCallsTheMarks) {
    Intro w;
    w.clips("CutScene").play("IntroAnimation");
    // 1.5 s lies between the clip's two events: the gate's at 1 s has fired and the shot's at 2 s
    // has not. The gate's own clip lasts 4 s, so it is still playing.
    w.runSeconds(1.5);
    EXPECT_TRUE(w.clips("Gate").isPlaying("IntroGrindOpen"));
    EXPECT_FALSE(w.find("PlayerRagdoll(Clone)"));
    w.runSeconds(1.0);
    EXPECT_TRUE(w.find("PlayerRagdoll(Clone)"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(w.logs().empty()) << w.logs().front();
}

}  // namespace
