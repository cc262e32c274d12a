// The generator's start-up and its missing-cable hint; the hand pump's strokes, the box lid and the
// button that a capture withdraws.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerHandler.h"
#include "game/house/PressPumpButton.h"
#include "game/house/PumpControl.h"
#include "game/house/generatorController.h"
#include "game/items/PickUpSystem.h"
#include "game/items/disableText.h"
#include "support/Fixture.h"

namespace {

struct Generator {
    fixture::World w;
    // disableText and generatorController are given the same CantStart and Glow objects, so what
    // one shows the other can take down. "Missing" is the one text that starts out visible.
    Generator() {
        w.put("assets.json", R"({ "textures": { "gateLocked": {} } })");
        w.load(R"({ "objects": [
          { "name": "GameController", "components": [
              { "type": "disableText", "cantStartGenYet": "@CantStart", "gencableInPlaceGlow": "@Glow" },
              { "type": "generatorController", "gameController": "@GameController",
                "generatorStartSound": "@StartSound", "generatorSound": "@RunSound",
                "somethingMissingHereText": "@Missing", "cantStartGenYetText": "@CantStart",
                "gencableInPlaceGlow": "@Glow", "MonitorPanelLamp": "@Lamp", "MonitorScreen": "@Screen",
                "gateLockedTexture": "gateLocked" } ] },
          { "name": "StartSound", "active": false },
          { "name": "RunSound", "active": false },
          { "name": "Missing" },
          { "name": "CantStart", "active": false },
          { "name": "Glow", "active": false },
          { "name": "Lamp", "components": [ { "type": "Renderer" } ] },
          { "name": "Screen", "components": [ { "type": "Renderer" } ] } ] })");
        w.runFrames(1);
    }
    generatorController& gen() { return *w.find("GameController")->get<generatorController>(); }
    bool shown(const char* name) { return static_cast<bool>(w.find(name)); }
};

TEST(Generator, WithoutTheCableTheHintAndTheGlowShowAndTheHubTakesThemDown) {
    Generator g;
    // No frame runs before the next checks: the swap of texts, the glow and the hub's flag must
    // all happen inside the call itself.
    g.gen().startGenerator();
    EXPECT_FALSE(g.shown("Missing"));
    EXPECT_TRUE(g.shown("CantStart"));
    EXPECT_TRUE(g.shown("Glow"));
    EXPECT_TRUE(g.w.find("GameController")->get<disableText>()->textPickUpOn)
        << "the hub takes it down later";
    // Twice the one-second delay of a proper start, so a run that had been scheduled in spite of
    // the missing cable would show by now.
    g.w.runSeconds(2);
    EXPECT_FALSE(g.gen().generatorOn);
    EXPECT_FALSE(g.shown("StartSound"));
}

TEST(Generator, WithTheCableItRunsOneSecondAfterThePressAndLightsTheMonitor) {
    Generator g;
    g.gen().cableOK = true;
    g.gen().startGenerator();
    EXPECT_TRUE(g.shown("StartSound"));
    // 0.95 s is just short of the second and the further 0.1 s just past it, which pins the delay
    // from both sides. The starting sound must overlap the running one rather than stop as it
    // begins.
    g.w.runSeconds(0.95);
    EXPECT_FALSE(g.gen().generatorOn);
    g.w.runSeconds(0.1);
    EXPECT_TRUE(g.gen().generatorOn);
    EXPECT_TRUE(g.shown("RunSound"));
    EXPECT_TRUE(g.shown("StartSound"));
    // About 2.75 s after the press; the starting sound has to be over by then.
    g.w.runSeconds(1.7);
    EXPECT_FALSE(g.shown("StartSound"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(g.w.find("Lamp")->get<engine::Renderer>()->material.color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(g.w.find("Screen")->get<engine::Renderer>()->material.mainTexture.name, "gateLocked");
    EXPECT_FALSE(g.shown("CantStart"));
    g.gen().startGenerator();
    EXPECT_TRUE(g.shown("RunSound")) << "a press while it runs does nothing";
    EXPECT_FALSE(g.shown("StartSound"));
}

// The pump's ray holder at the origin looks along +z at the pump collider 2 ahead.
struct Pump {
    fixture::World w;
    // The handle angle is spliced into the scene text, 45 degrees by default. Wall and Floor stand
    // at the same distance as the pump but 5 to either side, so a sideways shift is enough to
    // change what the ray meets. The frame at the end lets the first look bring up the button,
    // which the scene has hidden.
    explicit Pump(float handleAngle = 45.0f) {
        w.put("assets.json", R"({ "sounds": { "creak": { "length": 0.5 } } })");
        w.load(R"({ "objects": [
          { "name": "PickUp", "components": [ { "type": "PickUpSystem", "enabled": false } ] },
          { "name": "RayHolder", "position": [0, 1, 0], "components": [
              { "type": "PumpControl", "Ray": "@RayHolder", "pumpButton": "@PumpButton", "Mittenring": "@Ring",
                "pickUpHolder": "@PickUp", "pumpSoundHolder1": "@Stroke1", "pumpSoundHolder2": "@Stroke2",
                "pumpHandle": "@Handle", "BoxLock": "@Lid", "luckaKnarr": "creak" } ] },
          { "name": "PumpButton", "active": false, "components": [
              { "type": "PressPumpButton", "pumpRayHolder": "@RayHolder" } ] },
          { "name": "Ring", "active": false },
          { "name": "Stroke1", "active": false },
          { "name": "Stroke2", "active": false },
          { "name": "Handle", "rotation": [0, )" +
               std::to_string(handleAngle) + R"(, 0] },
          { "name": "Lid" },
          { "name": "ReadyPumpCollider", "position": [0, 1, 2], "components": [
              { "type": "BoxCollider", "size": [1, 1, 0.2] } ] },
          { "name": "Wall", "tag": "wall", "position": [5, 1, 2], "components": [
              { "type": "BoxCollider", "size": [1, 1, 0.2] } ] },
          { "name": "Floor", "tag": "floor", "position": [-5, 1, 2], "components": [
              { "type": "BoxCollider", "size": [1, 1, 0.2] } ] } ] })");
        w.runFrames(1);
    }
    PumpControl& pump() { return *w.find("RayHolder")->get<PumpControl>(); }
    // Sends the pointer event straight to the button's component. The hold then lasts across
    // frames until it is released or the pump drops it, so the tests press once and just run
    // frames. They call this while the button is showing.
    void hold(bool down) {
        auto button = engine::find("PumpButton")->get<PressPumpButton>();
        if (down)
            button->onPointerDown({});
        else
            button->onPointerUp({});
    }
    // Shifts the holder along x without turning it: 0 faces the pump, 5 the wall, -5 the floor
    // piece and 20 nothing.
    void lookAt(float x) { w.find("RayHolder")->transform().setPosition(engine::Vec3(x, 1, 0)); }
    float lid() { return w.find("Lid")->transform().localEulerAngles().y; }
    float handle() { return w.find("Handle")->transform().localEulerAngles().y; }
    bool shown(const char* name) { return static_cast<bool>(w.find(name)); }
};

TEST(Pump, LookingAtThePumpShowsTheButtonAndTheHandleStaysUntilHeld) {
    Pump p;
    EXPECT_EQ(p.pump().layerMask, 9);
    EXPECT_TRUE(p.shown("PumpButton"));
    EXPECT_TRUE(p.shown("Ring"));
    // Looking alone must not swing the handle, however many frames pass.
    p.w.runFrames(10);
    EXPECT_NEAR(p.handle(), 45.0f, 1e-3f);
    EXPECT_FALSE(p.shown("Stroke1"));
}

TEST(Pump, HoldingSwingsTheHandleAndEachStrokeTurnsTheLidUntilItIsOpen) {
    Pump p;
    p.hold(true);
    p.w.runFrames(1);
    EXPECT_TRUE(p.pump().pumpOn);
    EXPECT_TRUE(p.shown("Stroke1"));
    // Backwards through 0 down to the 320-330 window: about 80 degrees at 2.5 a frame.
    p.w.runFrames(34);
    // From 45 down to 330 is 75 degrees, 30 frames at 2.5 each. With the single frame before, 35
    // have run, so the window has been reached and the second stroke has begun.
    EXPECT_FALSE(p.pump().pumpOn) << "the lower window turns the swing round";
    EXPECT_TRUE(p.shown("Stroke2"));
    EXPECT_FALSE(p.shown("Stroke1"));
    const float afterOneStroke = p.lid();
    EXPECT_NEAR(afterOneStroke, 4.0f, 1e-3f) << "one frame in the window at this rate";
    p.w.runSeconds(30);
    EXPECT_TRUE(p.pump().boxLockOpen);
    const float open = p.lid();
    // The lid moves in steps, so it passes 90 before it can be found open. At 4 degrees a stroke,
    // 22 strokes give 88 and 23 give 92, and the upper bound leaves room for that overshoot.
    EXPECT_GT(open, 90.0f);
    EXPECT_LT(open, 96.0f);
    p.w.runSeconds(3);
    EXPECT_EQ(p.lid(), open) << "an open lid turns no further";
    // Which of the two sounds is on depends on the direction of the swing at this moment, so
    // either will do.
    EXPECT_TRUE(p.shown("Stroke1") || p.shown("Stroke2")) << "the strokes still sound";
    p.hold(false);
    p.w.runFrames(1);
    EXPECT_FALSE(p.shown("Stroke1"));
    EXPECT_FALSE(p.shown("Stroke2"));
}

TEST(Pump, LookingAwayResetsOnAFloorOrNothingButNotOnATaggedWall) {
    Pump p;
    p.hold(true);
    p.w.runFrames(2);
    p.lookAt(5);
    p.w.runFrames(3);
    EXPECT_TRUE(p.shown("PumpButton"));
    EXPECT_TRUE(p.pump().playerHoldButton);
    // Read after the look has already left the pump. The button is still held, so an unchanged
    // angle shows that the hold alone doesn't swing the handle.
    const float handle = p.handle();
    p.w.runFrames(3);
    EXPECT_EQ(p.handle(), handle) << "nothing swings off the pump";
    // The floor piece must undo everything in one frame: button, ring and hold. Looking back at
    // the pump then brings back the button.
    p.lookAt(-5);
    p.w.runFrames(1);
    EXPECT_FALSE(p.shown("PumpButton"));
    EXPECT_FALSE(p.shown("Ring"));
    EXPECT_FALSE(p.pump().playerHoldButton);
    p.lookAt(0);
    p.w.runFrames(1);
    EXPECT_TRUE(p.shown("PumpButton"));
    // Held again first, so that the reset with nothing ahead has a hold to drop.
    p.hold(true);
    p.lookAt(20);
    p.w.runFrames(1);
    EXPECT_FALSE(p.shown("PumpButton")) << "nothing in reach";
    EXPECT_FALSE(p.pump().playerHoldButton);
}

TEST(Pump, ACaptureWithdrawsTheButtonAndDropsTheHold) {
    Pump p;
    p.hold(true);
    p.w.runFrames(2);
    // The flag is set on PickUpSystem, and the pump must take it over within a frame. That
    // component is disabled in this scene, so nothing of its own interferes with the value.
    p.w.find("PickUp")->get<PickUpSystem>()->playerTaken = true;
    p.w.runFrames(1);
    EXPECT_TRUE(p.pump().playerTaken);
    EXPECT_FALSE(p.shown("PumpButton"));
    EXPECT_FALSE(p.pump().playerHoldButton);
    // The holder still faces the pump, so clearing the flag is enough for the button to return.
    p.w.find("PickUp")->get<PickUpSystem>()->playerTaken = false;
    p.w.runFrames(1);
    EXPECT_TRUE(p.shown("PumpButton")) << "the end of the day gives it back";
}

TEST(Pump, NoMoreFillStopsEverything) {
    Pump p;
    p.pump().noMoreFill = true;
    p.hold(true);
    // Held and facing nothing, which elsewhere hides the button within a frame. With noMoreFill
    // set, five frames must change neither the button nor the handle, so the reset stops along
    // with the swing.
    p.lookAt(20);
    p.w.runFrames(5);
    EXPECT_TRUE(p.shown("PumpButton"));
    EXPECT_NEAR(p.handle(), 45.0f, 1e-3f);
}

}  // namespace
