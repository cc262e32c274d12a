// The well winch: the hold turns crank, drum and rope with the winding sound; the rope's end stops
// it for good; a capture withdraws the button.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "game/house/playerVevar.h"
#include "game/house/vevaBrunnsVev.h"
#include "game/house/vevarBrunnLjud.h"
#include "game/items/PickUpSystem.h"
#include "support/Fixture.h"

namespace {

// The ray holder at (0, 1, 0) looks along +z at the crank 2 ahead; the rope winds back along -z
// and its end meets the stop trigger after about 2 s of winding.
struct Winch {
    fixture::World w;
    explicit Winch(bool inPlace = true) {
        // The clip lasts 30 s while the longest hold below is 3 s, so a winding sound that falls
        // silent was stopped, not played out.
        w.put("assets.json", R"({ "sounds": { "winding": { "length": 30 } } })");
        // The text breaks off once to splice in vevInPlace. The rope end's sphere has radius 0.1
        // and the stop box's near face is at z = -1.2 + 0.1 = -1.1, so they touch once the rope is
        // at z = -1.0, which takes 2 s at 0.5 a second. Crank, Stone and Gravel stand at x = 0, 5
        // and -5, so sliding the holder along x picks what the ray meets.
        w.load(R"({ "objects": [
          { "name": "PickUp", "components": [ { "type": "PickUpSystem", "enabled": false } ] },
          { "name": "RayHolder", "position": [0, 1, 0], "components": [
              { "type": "playerVevar", "brunnsVevButton": "@WinchButton", "doorRay": "@RayHolder",
                "pickUpHolder": "@PickUp", "rope": "@Rope", "winch": "@Drum", "vevInPlace": )" +
               std::string(inPlace ? "true" : "false") + R"(, "brunnsLjud": "@WindSound" } ] },
          { "name": "WinchButton", "active": false, "components": [
              { "type": "vevaBrunnsVev", "brunnsVevScriptHolder": "@RayHolder", "brunnsLjud": "@WindSound" } ] },
          { "name": "WindSound", "components": [
              { "type": "AudioSource", "playOnAwake": false }, { "type": "vevarBrunnLjud", "vevLjud": "winding" } ] },
          { "name": "Crank", "tag": "brunnsvev", "position": [0, 1, 2], "components": [
              { "type": "BoxCollider", "size": [1, 1, 0.2] } ] },
          { "name": "Drum", "position": [3, 1, 2] },
          { "name": "Rope", "position": [10, 0, 0], "children": [
              { "name": "RopeEnd", "tag": "stoprope", "components": [ { "type": "SphereCollider", "radius": 0.1 } ] } ] },
          { "name": "RopeStop", "position": [10, 0, -1.2], "components": [
              { "type": "BoxCollider", "isTrigger": true, "size": [1, 1, 0.2] },
              { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
              { "type": "stopRopeTrigger", "vevaHolder": "@RayHolder", "vev": "@Crank", "vevButton": "@WinchButton",
                "brunnsLjud": "@WindSound" } ] },
          { "name": "Stone", "tag": "stone", "position": [5, 1, 2], "components": [
              { "type": "BoxCollider", "size": [1, 1, 0.2] } ] },
          { "name": "Gravel", "tag": "grus", "position": [-5, 1, 2], "components": [
              { "type": "BoxCollider", "size": [1, 1, 0.2] } ] } ] })");
        // The button starts inactive; this frame lets the ray meet the crank and bring the button
        // up, which hold() relies on.
        w.runFrames(1);
    }
    playerVevar& winch() { return *w.find("RayHolder")->get<playerVevar>(); }
    vevarBrunnLjud& sound() { return *w.find("WindSound")->get<vevarBrunnLjud>(); }
    bool winding() { return w.find("WindSound")->get<engine::AudioSource>()->isPlaying(); }
    void hold(bool down) {
        // The button must be showing here: the lookup result is used unchecked, and a withdrawn
        // button is not found.
        auto button = engine::find("WinchButton")->get<vevaBrunnsVev>();
        if (down)
            button->onPointerDown({});
        else
            button->onPointerUp({});
    }
    void lookAt(float x) { w.find("RayHolder")->transform().setPosition(engine::Vec3(x, 1, 0)); }
    float crank() { return engine::find("Crank")->transform().localEulerAngles().z; }
    float drum() { return w.find("Drum")->transform().localEulerAngles().z; }
    float rope() { return w.find("Rope")->transform().position().z; }
    // A lookup by name passes over inactive objects, so an empty result means that the button is
    // withdrawn.
    bool button() { return static_cast<bool>(w.find("WinchButton")); }
};

TEST(WellWinch, HoldingTurnsCrankAndDrumAndWindsTheRopeAndReleaseStopsAllAtOnce) {
    Winch t;
    EXPECT_EQ(t.winch().layerMask, ~256);
    EXPECT_TRUE(t.button());
    t.hold(true);
    t.w.runSeconds(1);
    // One second gives 100 degrees, short of a full turn, so the angle has not wrapped; the 3
    // degrees of slack are 0.03 s of turning.
    EXPECT_NEAR(t.crank(), 100.0f, 3.0f);
    EXPECT_NEAR(t.drum(), 100.0f, 3.0f);
    EXPECT_NEAR(t.rope(), -0.5f, 0.02f);
    EXPECT_TRUE(t.sound().PlayerVevar);
    EXPECT_TRUE(t.winding());
    t.hold(false);
    // Read after the release but before another frame, so even a single frame of further turning
    // would break the equalities below.
    const float crank = t.crank(), rope = t.rope();
    t.w.runFrames(1);
    EXPECT_FALSE(t.winding()) << "the sound stops in the frame of the release";
    EXPECT_FALSE(t.sound().soundPlaying);
    EXPECT_EQ(t.crank(), crank);
    EXPECT_EQ(t.rope(), rope);
    EXPECT_TRUE(t.button());
}

TEST(WellWinch, AnotherTagKeepsTheHoldAndSoundWhileNothingTurnsAndGravelResets) {
    Winch t;
    t.hold(true);
    t.w.runFrames(5);
    t.lookAt(5);
    // Taken after the ray has moved to the stone but before a frame runs, so all ten frames that
    // follow must leave both values alone.
    const float crank = t.crank(), rope = t.rope();
    t.w.runFrames(10);
    EXPECT_TRUE(t.button());
    EXPECT_TRUE(t.winch().playerHoldButton);
    EXPECT_TRUE(t.winding());
    EXPECT_EQ(t.crank(), crank);
    EXPECT_EQ(t.rope(), rope);
    t.lookAt(-5);
    t.w.runFrames(1);
    EXPECT_FALSE(t.button());
    EXPECT_FALSE(t.winch().playerHoldButton);
    EXPECT_FALSE(t.winding());
}

TEST(WellWinch, TheRopesEndStopsTheWinchForGood) {
    Winch t;
    t.hold(true);
    t.w.runSeconds(3);
    EXPECT_TRUE(t.winch().noMoreVev);
    EXPECT_FALSE(t.winch().playerHoldButton);
    EXPECT_FALSE(t.button());
    EXPECT_FALSE(t.winding());
    EXPECT_EQ(t.w.find("Crank")->tag, "Untagged");
    const float rope = t.rope();
    // The button was not released, so the trigger has to end the winding: unstopped, 3 s at 0.5 a
    // second would bring the rope to about -1.5, against -1.0 at the first touch.
    EXPECT_GT(rope, -1.5f) << "it stopped near the trigger";
    // The holder already stands at x = 0, so for another second the ray still points at the crank,
    // now untagged.
    t.lookAt(0);
    t.w.runSeconds(1);
    EXPECT_FALSE(t.button()) << "never again";
    EXPECT_EQ(t.rope(), rope);
}

TEST(WellWinch, UnusableWinchDoesNothing) {
    Winch t(false);
    t.w.runFrames(3);
    EXPECT_FALSE(t.button());
}

TEST(WellWinch, ACaptureWithdrawsTheButtonAndStopsTheWinding) {
    Winch t;
    t.hold(true);
    t.w.runFrames(5);
    // The PickUpSystem component is disabled in the scene, so the flag is set by hand; the winch
    // has to pick it up through its pickUpHolder in the next frame.
    t.w.find("PickUp")->get<PickUpSystem>()->playerTaken = true;
    t.w.runFrames(1);
    EXPECT_TRUE(t.winch().playerTaken);
    EXPECT_FALSE(t.button());
    EXPECT_FALSE(t.winch().playerHoldButton);
    EXPECT_FALSE(t.sound().PlayerVevar);
}

}  // namespace
