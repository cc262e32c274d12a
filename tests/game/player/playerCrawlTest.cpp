/*
 * Checks what crouching and standing do to the player as one change: the posture flags, the three
 * walking speeds, the head's height, the sound, the clip and the button's icon. Crouch is a small
 * scene with the walking controller disabled, where a click is invoked directly and the results
 * are read with no frame in between. Room puts the whole player on a floor with the controller
 * running, and uses finger taps and elapsed frames, because head room depends on where he stands.
 * The last test goes back to the small scene, adds a capture watcher and the look system, and
 * checks whether the button may stay on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/days/playerCaught.h"
#include "game/items/PickUpSystem.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/playerCrawl.h"
#include "support/Fixture.h"

namespace {

// The head's place standing and crouched, over an origin 0.52 m under the capsule's middle.
constexpr float kStandingHead = 1.876f;
// The crouched view sits 0.85 lower: 1.876 - 0.85 = 1.026.
constexpr float kCrouchedHead = 1.026f;

// PlayerHukarSig is the clip for going down and PlayerReserSig the one for getting up. The crawl
// script also has a flag called PlayerHukarSig, which the tests read as "he is crouched".
const char* kPlayerCrawlAssets = R"({
  "sounds": {"crouchSnd": {"length": 0.3}, "standSnd": {"length": 0.3}},
  "clips": {"PlayerHukarSig": {"length": 0.4}, "PlayerReserSig": {"length": 0.4}},
  "sprites": {"standIcon": {}, "crouchIcon": {}}
})";

// The player, his sound hub and the crouch button; `player` adds components to the player and
// `objects` more objects.
std::string playerCrawlScene(const std::string& player = "", const std::string& objects = "") {
    // Both arguments are pasted into the JSON as they are. `player` follows the last component, so
    // it has to begin with a comma; `objects` stands before SoundHolder, so it has to end with
    // one. The Button lists no onClick here; the crawl script is handed the button as btn1.
    return R"({"objects": [
  {"name": "Player", "tag": "Player", "components": [
     {"type": "CharacterController", "height": 2},
     {"type": "Animation", "playAutomatically": false, "clips": ["PlayerHukarSig", "PlayerReserSig"]},
     {"type": "FPSControllerNEW", "enabled": false})" +
           player + R"(],
   "children": [{"name": "Head", "position": [0, 1.876, 0]}]},)" +
           objects + R"(
  {"name": "SoundHolder", "components": [{"type": "soundEffects", "hukaSig": "crouchSnd", "stand": "standSnd"}]},
  {"name": "CrouchButton", "components": [
     {"type": "Image", "sprite": "standIcon"},
     {"type": "Button"},
     {"type": "playerCrawl", "player": "@Player", "playerHead": "@Player/Head", "soundHolder": "@SoundHolder",
      "standTexture": "standIcon", "crouchTexture": "crouchIcon",
      "button": "@CrouchButton#Image", "btn1": "@CrouchButton#Button"}]}
]})";
}

// The world is declared first, so it is destroyed last, after the references into it.
struct Crouch {
    fixture::World w;
    engine::Ref<playerCrawl> crawl;
    engine::Ref<FPSControllerNEW> controller;
    engine::Ref<engine::Animation> anim;
    Crouch() {
        w.put("assets.json", kPlayerCrawlAssets);
        w.load(playerCrawlScene());
        w.runFrames(1);
        crawl = w.find("CrouchButton")->get<playerCrawl>();
        controller = w.find("Player")->get<FPSControllerNEW>();
        anim = w.find("Player")->get<engine::Animation>();
        // The standing speeds that the tests expect back. Backward differs from the other two, so
        // a mix-up with it shows, and none of them equals the crouched 2.5.
        controller->forwardSpeed = 6;
        controller->backwardSpeed = 4;
        controller->sidestepSpeed = 6;
    }
    // Clearing the trace first makes played() count the sounds of the latest press alone. The
    // click is invoked without running a frame, so whatever a test reads next must already have
    // happened inside the handler.
    void press() {
        w.engine.trace().clear();
        w.find("CrouchButton")->get<engine::Button>()->onClick.invoke();
    }
    // Local to the player, so the value does not depend on where he stands.
    float headY() { return w.find("Head")->transform().localPosition().y; }
    std::string icon() { return w.find("CrouchButton")->get<engine::Image>()->sprite.name; }
    size_t played(const std::string& clip) { return w.engine.trace().of("sound", clip).size(); }
    // EXPECT rather than ASSERT, so one wrong speed does not hide the other two.
    void expectSpeeds(float f, float b, float s) {
        EXPECT_FLOAT_EQ(controller->forwardSpeed, f);
        EXPECT_FLOAT_EQ(controller->backwardSpeed, b);
        EXPECT_FLOAT_EQ(controller->sidestepSpeed, s);
    }
};

}  // namespace

TEST(PlayerCrawl, TheButtonTogglesPostureSpeedsHeadSoundAndIcon) {
    Crouch c;
    c.press();
    EXPECT_TRUE(c.crawl->PlayerHukarSig);
    EXPECT_TRUE(c.controller->playerCrouch);
    c.expectSpeeds(2.5f, 2.5f, 2.5f);
    EXPECT_FLOAT_EQ(c.headY(), kCrouchedHead);
    EXPECT_EQ(c.icon(), "crouchIcon");
    EXPECT_EQ(c.played("crouchSnd"), 1u);
    EXPECT_TRUE(c.anim->isPlaying("PlayerHukarSig"));
    // The capsule keeps its height: only the view and the speeds change.
    EXPECT_FLOAT_EQ(c.w.find("Player")->get<engine::CharacterController>()->height, 2.0f);

    // The second press has to undo the first: 2.5 goes back to 6, 4 and 6, and the head from 1.026
    // to 1.876.
    c.press();
    EXPECT_FALSE(c.crawl->PlayerHukarSig);
    EXPECT_FALSE(c.controller->playerCrouch);
    c.expectSpeeds(6, 4, 6);
    EXPECT_FLOAT_EQ(c.headY(), kStandingHead);
    EXPECT_EQ(c.icon(), "standIcon");
    EXPECT_EQ(c.played("standSnd"), 1u);
    EXPECT_TRUE(c.anim->isPlaying("PlayerReserSig"));
}

// The speeds start at zero, so a press that wrote the crouched 2.5 or the standing 6, 4, 6 would
// show up in either direction.
TEST(PlayerCrawl, HeldByATrapThePostureChangesButTheSpeedsStay) {
    Crouch c;
    c.crawl->playerIsStuck = true;
    c.controller->forwardSpeed = c.controller->backwardSpeed = c.controller->sidestepSpeed = 0;
    c.press();
    EXPECT_TRUE(c.crawl->PlayerHukarSig);
    EXPECT_FLOAT_EQ(c.headY(), kCrouchedHead);
    EXPECT_EQ(c.icon(), "crouchIcon");
    EXPECT_EQ(c.played("crouchSnd"), 1u);
    c.expectSpeeds(0, 0, 0);
    c.press();
    EXPECT_FALSE(c.crawl->PlayerHukarSig);
    c.expectSpeeds(0, 0, 0);
}

// One press ends crouched and two end standing, so both directions are covered. The world is built
// anew for each combination, since a grounded press would use up the 0.7. In the airborne runs it
// must survive both presses.
TEST(PlayerCrawl, OnlyAGroundedPressZeroesTheAirborneTime) {
    for (bool grounded : {true, false}) {
        SCOPED_TRACE(grounded ? "grounded" : "airborne");
        for (int presses : {1, 2}) {
            Crouch c;
            c.controller->PlayerIsGrounded = grounded;
            c.controller->timeInAir = 0.7f;
            for (int i = 0; i < presses; ++i) c.press();
            EXPECT_FLOAT_EQ(c.controller->timeInAir, grounded ? 0.0f : 0.7f);
        }
    }
}

// Unlike a second press, standUp() leaves the speeds at zero. He starts from the crouched 2.5, so
// the zeros can only come from that call; the head, icon, sound and clip match an ordinary rise.
TEST(PlayerCrawl, ForcedStandUpFreezesTheCrouchedPlayer) {
    Crouch c;
    c.press();
    c.crawl->standUp();
    EXPECT_FALSE(c.crawl->PlayerHukarSig);
    EXPECT_FALSE(c.controller->playerCrouch);
    c.expectSpeeds(0, 0, 0);
    EXPECT_FLOAT_EQ(c.headY(), kStandingHead);
    EXPECT_EQ(c.icon(), "standIcon");
    EXPECT_EQ(c.played("standSnd"), 1u);
    EXPECT_TRUE(c.anim->isPlaying("PlayerReserSig"));
}

TEST(PlayerCrawl, SilentCrouchAndStandingUpFromABed) {
    Crouch c;
    // getDown() is called without press(), so the trace has to be cleared by hand before the check
    // for silence.
    c.w.engine.trace().clear();
    c.crawl->getDown();
    EXPECT_TRUE(c.crawl->PlayerHukarSig);
    EXPECT_TRUE(c.controller->playerCrouch);
    c.expectSpeeds(2.5f, 2.5f, 2.5f);
    EXPECT_FLOAT_EQ(c.headY(), kCrouchedHead);
    EXPECT_EQ(c.icon(), "crouchIcon");
    EXPECT_TRUE(c.w.engine.trace().of("sound").empty());

    // Stops whatever clip may be left from going down, so that the last check, which asks for any
    // clip at all, speaks for standUpFromBed() alone.
    c.anim->stop();
    c.w.engine.trace().clear();
    c.controller->forwardSpeed = 0;
    c.crawl->standUpFromBed();
    // Rising from a bed sets the capsule to 2.55, whereas the button leaves it at 2.
    EXPECT_FLOAT_EQ(c.w.find("Player")->get<engine::CharacterController>()->height, 2.55f);
    c.expectSpeeds(6, 4, 6);
    EXPECT_FALSE(c.crawl->PlayerHukarSig);
    EXPECT_FALSE(c.controller->playerCrouch);
    EXPECT_FLOAT_EQ(c.headY(), kStandingHead);
    EXPECT_EQ(c.icon(), "standIcon");
    EXPECT_EQ(c.played("standSnd"), 1u);
    EXPECT_FALSE(c.anim->isPlaying());
}

namespace {

// The whole player on a floor, half of it under a low beam (3 above the player's origin).
const char* kRoomScene = R"({"objects": [
  {"name": "Floor", "tag": "floor", "static": true, "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
  {"name": "LowBeam", "static": true, "position": [-4, 4.6, 0],
   "components": [{"type": "BoxCollider", "size": [12, 1, 40]}]},
  {"name": "Player", "tag": "Player", "position": [0, 1.1, 0], "components": [
     {"type": "CharacterController", "height": 2, "radius": 0.5},
     {"type": "Animation", "playAutomatically": false, "clips": ["PlayerHukarSig", "PlayerReserSig"]},
     {"type": "FPSControllerNEW", "joystick": "@Canvas/Joystick#NewJoystickScript",
      "footstepScriptHolder": "@Player/Head", "headBobAnimHolder": "@Player/HeadBob",
      "soundHolder": "@SoundHolder", "FallsoundHolder": "@Player/FallSound", "Player": "@Player",
      "checkGround": "@Player/CheckGround", "joystickParent": "@Canvas/Joystick",
      "crouchButton": "@Canvas/CrouchButton", "crouchButtonScript": "@Canvas/CrouchButton",
      "lookMovement": "@Canvas/Joystick", "playerLandAnim": "@Player/HeadBob",
      "forwardSpeed": 6, "backwardSpeed": 4, "sidestepSpeed": 6, "fallHurtBad": 5}],
   "children": [
     {"name": "CheckGround", "position": [0, -0.9, 0]},
     {"name": "Head", "position": [0, 1.356, 0], "components": [
        {"type": "AudioSource", "playOnAwake": false},
        {"type": "Animation", "playAutomatically": false, "clips": ["playerIdle"]},
        {"type": "Footsteps", "headBob": "@Player/HeadBob"}]},
     {"name": "HeadBob", "components": [{"type": "Animation", "playAutomatically": false,
        "clips": ["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerLand"]}]},
     {"name": "FallSound", "active": false, "components": [
        {"type": "AudioSource", "playOnAwake": false}, {"type": "playerFallingSound"}]}]},
  {"name": "SoundHolder", "components": [{"type": "soundEffects", "hukaSig": "crouchSnd", "stand": "standSnd",
   "landJumpSound": "landSnd"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
     {"name": "Joystick", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "anchoredPosition": [200, 200], "sizeDelta": [200, 200]},
        {"type": "Image"}, {"type": "NewJoystickScript", "offset": 3}],
      "children": [{"name": "Knob", "components": [{"type": "Image"}]}]},
     {"name": "CrouchButton", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
         "anchoredPosition": [-200, 200], "sizeDelta": [120, 120]},
        {"type": "Image", "sprite": "standIcon"}, {"type": "Button"},
        {"type": "playerCrawl", "player": "@Player", "playerHead": "@Player/Head", "soundHolder": "@SoundHolder",
         "standTexture": "standIcon", "crouchTexture": "crouchIcon",
         "button": "@Canvas/CrouchButton#Image", "btn1": "@Canvas/CrouchButton#Button"}]}]}
]})";

// Adds the landing sound and the idle, landing and head-bob clips that the whole player names. The
// room test ends by expecting an empty log.
const char* kRoomAssets = R"({
  "sounds": {"crouchSnd": {"length": 0.3}, "standSnd": {"length": 0.3}, "landSnd": {"length": 0.3}},
  "clips": {"PlayerHukarSig": {"length": 0.4}, "PlayerReserSig": {"length": 0.4},
            "playerIdle": {"length": 1, "wrap": "loop"}, "playerLand": {"length": 0.5},
            "HeadBobAnimation": {"length": 1, "wrap": "loop"}, "HeadBobAnimation2": {"length": 1, "wrap": "loop"},
            "HeadBobAnimation3": {"length": 1, "wrap": "loop"}},
  "sprites": {"standIcon": {}, "crouchIcon": {}}
})";

struct Room {
    fixture::World w;
    engine::Ref<playerCrawl> crawl;
    Room() {
        w.put("assets.json", kRoomAssets);
        w.load(kRoomScene);
        // Kept from the start, because find() gives nothing once the button is switched off, and
        // the test still has to read the posture then.
        crawl = w.find("Canvas/CrouchButton")->get<playerCrawl>();
        // Time to settle: the capsule's bottom starts at 1.1 - 1 = 0.1 above the floor's top.
        w.runSeconds(0.3);
    }
    void tap() {
        auto& in = engine::input();
        // The button's centre, 200 in from the right edge of a screen 1920 wide: 1920 - 200 =
        // 1720. When the button is hidden, find() passes no target and the finger lands on
        // nothing.
        const int f = in.fingerDown({1720, 200}, w.find("Canvas/CrouchButton"));
        w.runFrames(1);
        in.fingerUp(f);
        w.runFrames(1);
    }
    // Sets the stick's direction directly, without a finger. Nothing here resets it afterwards, so
    // a walk(0, 0, ...) is needed to stop him.
    void walk(float x, float y, double seconds) {
        w.find("Canvas/Joystick")->get<NewJoystickScript>()->inputDir = engine::Vec2(x, y);
        w.runSeconds(seconds);
    }
};

}  // namespace

// The beam is 12 wide around x = -4, so it ends at x = 2, and he starts under it at x = 0. At the
// crouched speed of 2.5, the half push for 0.2 s moves him about 0.25 and keeps him under it; the
// full push for 1 s adds about 2.5 and brings him out.
TEST(PlayerCrawl, NoStandingUpUnderALowCeiling) {
    Room r;
    r.tap();
    ASSERT_TRUE(r.crawl->PlayerHukarSig);
    r.walk(0.5f, 0, 0.2);  // crouched under the beam: the button goes
    EXPECT_FALSE(r.w.find("Canvas/CrouchButton"));
    // With the button gone, this tap must leave him crouched.
    r.tap();
    EXPECT_TRUE(r.crawl->PlayerHukarSig);
    EXPECT_TRUE(r.w.find("Player")->get<FPSControllerNEW>()->playerCrouch);

    r.walk(1, 0, 1.0);  // out from under it: standing is offered again
    r.walk(0, 0, 0.1);
    r.tap();
    EXPECT_FALSE(r.crawl->PlayerHukarSig);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(r.w.logs().empty()) << r.w.logs().front();
}

// Whatever gives the button back (the head-room ray, a ladder, a zone left), a capture keeps it
// away until the morning hands the controls back.
TEST(PlayerCrawl, ShownWhileACaptureHasThePlayerTheButtonGoesAgain) {
    // `latch` goes into playerLostLife and `taken` into playerTaken. Either one alone must be
    // enough to keep the button away.
    struct Case {
        const char* what;
        bool latch;
        bool taken;
        bool shows;
    };
    const Case cases[] = {
        {"no capture", false, false, true},
        {"a capture plays", true, false, false},
        {"the day's reset is still to come", false, true, false},
    };
    for (const Case& c : cases) {
        fixture::World w;
        w.put("assets.json", kPlayerCrawlAssets);
        // His capture watcher, and the look system it holds idle until the day's reset.
        w.load(playerCrawlScene(
            R"(, {"type": "playerCaught", "enabled": false, "seeHolder": "@SeeHolder"})",
            R"({"name": "SeeHolder", "components": [{"type": "PickUpSystem", "enabled": false}]},)"));
        w.runFrames(1);
        // The handle is taken while the button is still on, since find() does not return a
        // switched-off object.
        auto button = w.find("CrouchButton");
        // Off first, then the flags, then on: the button has to be shown again with the capture
        // already under way.
        button->setActive(false);
        w.find("Player")->get<playerCaught>()->playerLostLife = c.latch;
        w.find("SeeHolder")->get<PickUpSystem>()->playerTaken = c.taken;
        button->setActive(true);
        // The frame gives the button time to go again, whether that happens on being shown or in
        // the update after it.
        w.runFrames(1);
        EXPECT_EQ(button->activeSelf(), c.shows) << c.what;
    }
}
