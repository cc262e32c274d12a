/*
 * Builds a scene as JSON text from the strings of a Rig, loads it into a fixture world and gives
 * tests short ways to reach what is in it. A test starts from rig(), fills in further strings and
 * hands the result to World, whose constructor registers the assets and the ragdoll template
 * before it loads the text from sceneJson(). The strings are pasted in unchecked, so a misplaced
 * comma breaks the whole scene. After that the test runs frames through w, steers with input() and
 * reads back positions, sounds and animation speeds. Log lines still there when World is destroyed
 * fail the test unless quiet was cleared.
 */
#pragma once
// The player on a small rig: a capsule with the controller and every holder it reaches, the two
// hunters, and the on-screen controls. Tests add ground, more components on the player, more
// children and more controls.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "support/Fixture.h"

namespace playerrig {

// The clips, sounds and sprites that the scene below and the scenes built on it refer to by key,
// such as "step" in Footsteps. Tests may rely on a length: the window jump's timing follows from
// the 4.42 s of PlayerJumpWindow.
inline const char* kAssets = R"({
  "clips": {
    "playerIdle": { "length": 1.0, "wrap": "loop" },
    "HeadBobAnimation": { "length": 1.0, "wrap": "loop" },
    "HeadBobAnimation2": { "length": 1.0, "wrap": "loop" },
    "HeadBobAnimation3": { "length": 1.0, "wrap": "loop" },
    "playerHurt": { "length": 0.5 },
    "PlayerRise": { "length": 3.0 },
    "playerLand": { "length": 0.5 },
    "PlayerHukarSig": { "length": 0.3 },
    "PlayerReserSig": { "length": 0.3 },
    "PlayerJumpWindow": { "length": 4.42 }
  },
  "sounds": {
    "landJump": { "length": 0.4 }, "splash": { "length": 1.0 }, "stand": { "length": 0.3 },
    "crouch": { "length": 0.3 }, "wind": { "length": 3.0 }, "step": { "length": 0.3 },
    "climb": { "length": 1.0 }
  },
  "sprites": { "standIcon": {}, "crouchIcon": {} }
})";

// A bare object is enough to fill the controller's playerRagdoll field. World stores it as
// templates/PlayerRagdoll.json, and the scene names it with "$" where objects of the scene are
// named with "@".
inline const char* kRagdoll = R"({ "name": "PlayerRagdoll" })";

// Pieces of JSON text for sceneJson(). Ground comes before the player in the object list, so its
// items end with a comma; the extra pieces follow something already in their list, so they begin
// with one. Left empty, each of these leaves the JSON valid. The position is the exception: it
// must be a whole array such as "[0, 1.1, 0]".
struct Rig {
    std::string ground;      // ground objects, JSON array items, each followed by a comma
    std::string position;    // the player's
    std::string controller;  // extra FPSControllerNEW fields, ", \"x\": 1"
    std::string components;  // more components on the player, ", { ... }"
    std::string children;    // more children of the player, ", { ... }"
    std::string controls;    // more children of the canvas, ", { ... }"
};

// The default height starts the 2 high capsule slightly above a floor whose top is at y = 0, so it
// has to drop onto it; settle() waits for that. The last three strings start empty and are filled
// in on the returned value.
inline Rig rig(std::string ground, std::string position = "[0, 1.1, 0]", std::string controller = "") {
    return Rig{std::move(ground), std::move(position), std::move(controller), {}, {}, {}};
}

// The rig's default fields, less those the test gives itself: a key comes once in an object.
inline std::string defaultsNotIn(const std::string& given,
                                 std::initializer_list<std::pair<const char*, const char*>> defaults) {
    std::string out;
    // The key is looked for with its quotes, so a longer field name that contains it does not
    // count. Given ", \"forwardSpeed\": 3", the default 6 is left out and the other four are still
    // written.
    for (const auto& [key, value] : defaults)
        if (given.find("\"" + std::string(key) + "\"") == std::string::npos)
            out += std::string(", \"") + key + "\": " + value;
    // Every pair written starts with a comma, so the result can follow the last fixed field and be
    // followed by the test's own fields.
    return out;
}

// In the references, "@" leads to an object by its path and "#" picks a component on it. Paths
// spell out names, so renaming an object here means changing each reference to it and the lookups
// in World. The two hunters and the monster are present only to be referred to: their components
// are disabled.
inline std::string sceneJson(const Rig& rig) {
    return R"({ "objects": [)" + rig.ground + R"(
  { "name": "Player", "tag": "Player", "position": )" +
           rig.position + R"(,
    "components": [
      { "type": "CharacterController", "height": 2.0, "radius": 0.5 },
      { "type": "Animation", "clips": ["PlayerHukarSig", "PlayerReserSig"], "playAutomatically": false },
      { "type": "FPSControllerNEW",
        "joystick": "@Canvas/JoystickParent/Joystick#NewJoystickScript",
        "footstepScriptHolder": "@Player/Head", "headBobAnimHolder": "@Player/HeadBob",
        "soundHolder": "@Player/Sounds", "FallsoundHolder": "@Player/FallSound",
        "huntMusicHolder": "@Player/HuntMusic", "Player": "@Player", "gameController": "@GameController",
        "checkGround": "@Player/CheckGround", "joystickParent": "@Canvas/JoystickParent",
        "crouchButton": "@Canvas/CrouchButton", "crouchButtonScript": "@Canvas/CrouchButton",
        "playerLandAnim": "@Player/LandAnim",
        "monster": "@Monster", "hexina": "@Hexina", "granpa": "@Granpa", "playerRagdoll": "$PlayerRagdoll",
        "lookMovement": "@Canvas/SwipeArea")" +
           defaultsNotIn(rig.controller, {{"forwardSpeed", "6"},
                                          {"backwardSpeed", "4"},
                                          {"sidestepSpeed", "6"},
                                          {"inAirMultiplier", "0.25"},
                                          {"fallHurtBad", "1.0"}}) +
           rig.controller + R"( },
      { "type": "playerCaught", "enabled": false })" +
           rig.components + R"( ],
    "children": [
      { "name": "CheckGround", "position": [0, -0.9, 0] },
      { "name": "Head", "position": [0, 1.356, 0], "components": [
          { "type": "AudioSource", "playOnAwake": false },
          { "type": "Animation", "clips": ["playerIdle"], "playAutomatically": false },
          { "type": "Footsteps", "footstepConcrete": ["step"], "footstepGrus": ["step"],
            "footstepWater": ["step"], "headBob": "@Player/HeadBob" } ] },
      { "name": "HeadBob", "components": [
          { "type": "Animation", "playAutomatically": false,
            "clips": ["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerHurt", "PlayerRise"] } ] },
      { "name": "Sounds", "components": [
          { "type": "soundEffects", "landJumpSound": "landJump", "plaskljud": "splash", "stand": "stand",
            "hukaSig": "crouch" } ] },
      { "name": "FallSound", "active": false, "components": [
          { "type": "AudioSource", "playOnAwake": false },
          { "type": "playerFallingSound", "fallWindSound": "wind" } ] },
      { "name": "HuntMusic", "components": [ { "type": "fadeUpDownHexinaHunt" } ] },
      { "name": "LandAnim", "components": [
          { "type": "Animation", "clips": ["playerLand"], "playAutomatically": false } ] })" +
           rig.children + R"( ] },
  { "name": "GameController", "components": [
      // Marked as running already, so a fall with no life left starts no second one: the rig holds
      // none of what the end of a day resets.
      { "type": "EndDay", "enabled": false, "enDayStart": true } ] },
  { "name": "Monster", "components": [ { "type": "MoatMonsterControls", "enabled": false } ] },
  { "name": "Hexina", "components": [ { "type": "EnemyAIHexina", "enabled": false } ] },
  { "name": "Granpa", "components": [ { "type": "EnemyAIGrandpa", "enabled": false } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "JoystickParent", "children": [
          { "name": "Joystick", "components": [
              { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                "anchoredPosition": [200, 200], "sizeDelta": [200, 200] },
              { "type": "Image" }, { "type": "NewJoystickScript", "offset": 3 } ],
            "children": [ { "name": "Knob", "components": [
                { "type": "RectTransform", "sizeDelta": [80, 80] }, { "type": "Image" } ] } ] } ] },
      { "name": "CrouchButton", "components": [
          { "type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
            "anchoredPosition": [-200, 200], "sizeDelta": [120, 120] },
          { "type": "Image" }, { "type": "Button" },
          { "type": "playerCrawl", "player": "@Player", "playerHead": "@Player/Head",
            "soundHolder": "@Player/Sounds", "standTexture": "standIcon", "crouchTexture": "crouchIcon",
            "button": "@Canvas/CrouchButton#Image", "btn1": "@Canvas/CrouchButton#Button" } ] },
      { "name": "SwipeArea" })" +
           rig.controls + R"( ] }
] })";
}

// A static box collider as one item for Rig::ground, with the trailing comma that field asks for,
// so several can be joined with +. Position is the centre and size the full extent, both as JSON
// arrays; name and tag are pasted in without escaping.
inline std::string box(const std::string& name, const std::string& tag, const std::string& position,
                       const std::string& size) {
    return R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "static": true, "position": )" +
           position + R"(, "components": [ { "type": "BoxCollider", "size": )" + size + " } ] },";
}

// One wide floor of the given tag, its top at y = 0.
inline std::string groundOf(const std::string& tag) {
    // The box is 1 thick and centred at -0.5, so its top is at -0.5 + 0.5 = 0. It reaches 100 from
    // the origin to each side.
    return box("Ground", tag, "[0, -0.5, 0]", "[200, 1, 200]");
}

struct World {
    fixture::World w;
    engine::Ref<FPSControllerNEW> c;
    bool quiet = true;  // every log line fails the test, unless the test reads them itself

    // Runs while the test that owns the World is still going, so a failure added here counts for
    // that test. Quiet is read only now, so a test may clear it at any point before its end.
    ~World() {
        if (quiet)
            for (const auto& l : w.logs()) ADD_FAILURE() << "logged: " << l;
    }
    explicit World(const Rig& rig) {
        // Both files must be in place before the load, because the scene text refers to them.
        w.put("assets.json", kAssets);
        w.put("templates/PlayerRagdoll.json", kRagdoll);
        w.load(sceneJson(rig));
        c = w.find("Player")->get<FPSControllerNEW>();
    }
    // A holder of the player's, found even while it is switched off.
    engine::GameObject& holder(const char* name) {
        // Only the child may be switched off: the player itself is looked up with w.find(), which
        // does not find an inactive object.
        return w.find("Player")->transform().find(name)->gameObject();
    }
    // An on-screen control, found even while it is switched off.
    engine::GameObject& control(const char* name) {
        // The name may be a path below the canvas, such as "JoystickParent/Joystick".
        return w.find("Canvas")->transform().find(name)->gameObject();
    }
    Footsteps& steps() { return *w.find("Player/Head")->get<Footsteps>(); }
    // The playback speed of one head bob clip, not whether it is playing.
    float bob(const char* state) {
        return w.find("Player/HeadBob")->get<engine::Animation>()->state(state).speed;
    }
    // Needs the player switched on, as it looks him up anew on each call.
    engine::Vec3 position() { return w.find("Player")->transform().position(); }
    // Writes the stick's value directly, with no finger and no shortening to length 1. With no
    // finger on the pad it stays until it is set again or the stick is reset.
    void input(float x, float y) {
        w.find("Canvas/JoystickParent/Joystick")->get<NewJoystickScript>()->inputDir = engine::Vec2(x, y);
    }
    double fixedTime() { return w.engine.time().fixedTime(); }
    // Lets the capsule settle on the ground.
    void settle() {
        // A failed ASSERT in a helper leaves only the helper: the test is marked as failed but
        // carries on after settle().
        w.runSeconds(0.3);
        ASSERT_TRUE(c->character->isGrounded()) << "the rig did not land";
    }
    // Counts what the trace holds for the clip, so to test a single step compare the count before
    // and after it.
    int sounds(const std::string& clip) const {
        return static_cast<int>(w.engine.trace().of("sound", clip).size());
    }
};

}  // namespace playerrig
