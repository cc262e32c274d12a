// The pressure plate and its sliding door, and the screw panels: travel time, turning back in
// mid-travel, the weight that overrides the player, and a panel that drops only when every screw
// is out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ObjectAt.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Rigidbody.h"
#include "game/items/doorSlide.h"
#include "game/items/haveObjects.h"
#include "game/items/skruvplatta.h"
#include "game/items/skruvplattaOutside.h"
#include "game/items/tryckplatta.h"
#include "support/Fixture.h"

namespace {

// The plate is a trigger at the origin and the player starts 30 away on z, well outside it. The
// player's kinematic body lets physics report the contact. The plate's soundHolder is the door,
// which carries the scene's one AudioSource.
constexpr const char* kPlateScene = R"({ "objects": [
    { "name": "Holder", "components": [ { "type": "haveObjects" } ] },
    { "name": "Plate", "static": true, "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [1, 0.5, 1] },
        { "type": "tryckplatta", "slideDoor": "@SlideDoor", "standOnPlatta": "@Holder",
          "tryckplattaLjud": "plateClick", "soundHolder": "@SlideDoor" } ] },
    { "name": "SlideDoor", "position": [12, 1, 5], "components": [
        { "type": "AudioSource", "clip": "doorSlides", "playOnAwake": false },
        { "type": "doorSlide", "slidingDoor": "doorSlides" } ] },
    { "name": "Player", "tag": "Player", "position": [0, 0, 30], "components": [
        { "type": "CapsuleCollider", "radius": 0.3, "height": 1.8 }, { "type": "Rigidbody", "isKinematic": true } ] }
] })";

// At 3 units a second a frame moves the door 0.03 units, the step that the overshoot limits below
// are built from.
constexpr float kPlatesFrame = 0.01f;
// Closed is the larger x: opening moves the door towards smaller x, 4.297 units from end to end.
constexpr float kClosed = 20.60735f;
constexpr float kOpen = 16.31f;

struct PlateWorld {
    fixture::World w;
    engine::Ref<doorSlide> door;
    engine::Ref<tryckplatta> plate;

    PlateWorld() {
        // Written before the scene is loaded, so that the clips it names already have their
        // lengths.
        w.put("assets.json",
              R"({ "sounds": { "plateClick": {"length": 0.3}, "doorSlides": {"length": 0.5} } })");
        w.load(kPlateScene);
        door = w.find("SlideDoor")->get<doorSlide>();
        plate = w.find("Plate")->get<tryckplatta>();
        frames(1);
    }
    void frames(int n) { w.runFrames(n, kPlatesFrame); }
    float x() const { return w.find("SlideDoor")->transform().position().x; }
    // Frames until the next physics step has reported the move.
    void stepOn() { moveTo(0); }
    void stepOff() { moveTo(30); }
    // The plate learns of a move in a physics step, which need not fall in the next frame, so this
    // runs frames until the step counter has changed. The door can already travel during these
    // frames.
    void moveTo(float z) {
        w.find("Player")->transform().setPosition({0, 0, z});
        const uint64_t step = w.engine.time().fixedStepCount();
        while (w.engine.time().fixedStepCount() == step) frames(1);
    }
    bool standing() const { return w.find("Holder")->get<haveObjects>()->playerStandOnPlatta; }
    size_t slideSounds() const { return w.engine.trace().of("sound", "doorSlides").size(); }
    template <class Done>
    double runUntil(Done done, double limit = 5) {
        const double start = w.engine.time().time();
        while (!done() && w.engine.time().time() - start < limit) frames(1);
        return w.engine.time().time() - start;
    }
};

TEST(PressurePlate, TheDoorStartsClosedAndOpensInAboutOnePointFourThreeSeconds) {
    PlateWorld t;
    // Put at its closed end at start, and passed by one step in the same frame, as any end is.
    EXPECT_GE(t.x(), kClosed);
    EXPECT_LE(t.x(), kClosed + 3 * kPlatesFrame + 1e-4f);
    EXPECT_EQ(t.w.find("SlideDoor")->transform().position().z, 5.0f);
    EXPECT_TRUE(t.door->maxV);
    t.stepOn();
    EXPECT_TRUE(t.door->plattaTryck);
    EXPECT_TRUE(t.standing());
    EXPECT_EQ(t.w.engine.trace().of("sound", "plateClick").size(), 1u);
    EXPECT_EQ(t.slideSounds(), 1u);
    EXPECT_TRUE(t.door->startsound);
    // The added frame is the one in which the door set off inside stepOn, before the timing began.
    // Covering 4.297 units at 3 a second takes 1.43 s.
    const double open = t.runUntil([&] { return t.door->maxH; }) + kPlatesFrame;
    EXPECT_NEAR(open, (kClosed - kOpen) / 3.0, 0.02);
    EXPECT_LE(t.x(), kOpen);
    EXPECT_GT(t.x(), kOpen - 3 * kPlatesFrame - 1e-4f) << "an overshoot of one step at most";
    EXPECT_FALSE(t.door->maxV);
    EXPECT_TRUE(t.door->stopsound);
    EXPECT_FALSE(t.w.find("SlideDoor")->get<engine::AudioSource>()->isPlaying());
    const float atEnd = t.x();
    t.frames(20);
    EXPECT_EQ(t.x(), atEnd) << "it rests at the open end";
}

TEST(PressurePlate, SteppingOffHalfwaySendsTheDoorBackAtOnce) {
    PlateWorld t;
    t.stepOn();
    t.runUntil([&] { return t.x() <= (kClosed + kOpen) / 2; });
    const float half = t.x();
    t.stepOff();
    EXPECT_FALSE(t.door->plattaTryck);
    EXPECT_FALSE(t.standing());
    const float turned = t.x();
    // stepOff may run a few frames before physics reports the move, and the door travels on in the
    // meantime, so three steps of 0.03 are allowed.
    EXPECT_NEAR(turned, half, 3 * 3 * kPlatesFrame);
    t.frames(1);
    EXPECT_GT(t.x(), turned) << "on its way back at once";
    EXPECT_EQ(t.slideSounds(), 2u) << "the same sound on the way back";
    EXPECT_EQ(t.w.engine.trace().of("sound", "plateClick").size(), 1u) << "no click stepping off";
    const double back = t.runUntil([&] { return t.door->maxV; });
    // Timed from where the door turned, not over the full travel: from about 18.46 it has 2.15
    // units to go, roughly 0.72 s.
    EXPECT_NEAR(back, (kClosed - turned) / 3.0, 0.02);
    EXPECT_FALSE(t.door->maxH);
}

TEST(PressurePlate, TheWeightHoldsTheDoorOpenWhateverThePlayerDoes) {
    PlateWorld t;
    // Set before the step, so the weight is already there when the player arrives: neither the
    // standing flag nor the click follows, and the door opens for the weight alone.
    t.plate->ironKlumpOnPlace = true;
    t.stepOn();
    EXPECT_FALSE(t.standing()) << "his step is ignored";
    EXPECT_EQ(t.w.engine.trace().of("sound", "plateClick").size(), 0u);
    t.runUntil([&] { return t.door->maxH; });
    t.stepOff();
    t.frames(100);
    EXPECT_TRUE(t.door->plattaTryck);
    EXPECT_TRUE(t.door->maxH);
    EXPECT_LE(t.x(), kOpen);
    // Even a clear written by someone else is taken back the next frame.
    t.door->plattaTryck = false;
    t.frames(1);
    EXPECT_TRUE(t.door->plattaTryck);
}

TEST(PressurePlate, StopSoundStopsOnceAtAnEndAndStartSoundPlaysFromTheStart) {
    PlateWorld t;
    auto source = t.w.find("SlideDoor")->get<engine::AudioSource>();
    t.door->StartSound();
    EXPECT_TRUE(source->isPlaying());
    // stopsound works as a latch: while it is true StopSound leaves the source alone, and a stop
    // sets it. Clearing it by hand lets the next call act.
    t.door->stopsound = true;
    t.door->StopSound();
    EXPECT_TRUE(source->isPlaying()) << "already stopped at this end: nothing";
    t.door->stopsound = false;
    t.door->StopSound();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(t.door->stopsound);
}

TEST(PressurePlate, AMissingHolderIsLoggedAndTheDoorStillOpens) {
    PlateWorld t;
    // Taken away after the first frame, so the gap shows when the player steps on. The log names
    // the field, and neither the door nor its sound may depend on the holder.
    t.plate->standOnPlatta = nullptr;
    t.stepOn();
    EXPECT_TRUE(t.w.logged("standOnPlatta"));
    EXPECT_TRUE(t.door->plattaTryck);
    EXPECT_EQ(t.slideSounds(), 1u);
}

// Screw panels.
constexpr const char* kPanelScene = R"({ "objects": [
    { "name": "Panel", "components": [
        { "type": "BoxCollider", "size": [1, 1, 0.1] }, { "type": "Rigidbody", "isKinematic": true },
        { "type": "skruvplatta", "Screw1": "@Panel/S1", "Screw2": "@Panel/S2" } ],
      "children": [ { "name": "S1" }, { "name": "S2" } ] },
    { "name": "Outside", "position": [5, 0, 0], "components": [
        { "type": "BoxCollider", "size": [1, 1, 0.1] }, { "type": "Rigidbody", "isKinematic": true },
        { "type": "skruvplattaOutside", "Screw1": "@Outside/S1", "Screw2": "@Outside/S2",
          "Screw3": "@Outside/S3", "Screw4": "@Outside/S4" } ],
      "children": [ { "name": "S1" }, { "name": "S2" }, { "name": "S3" }, { "name": "S4" } ] },
    { "name": "Bare", "position": [10, 0, 0], "components": [ { "type": "skruvplatta" } ] }
] })";

struct PanelWorld {
    fixture::World w;
    PanelWorld() {
        w.load(kPanelScene);
        w.runFrames(1);
    }
    bool kinematic(const char* panel) const { return w.find(panel)->get<engine::Rigidbody>()->isKinematic; }
    bool screw(const std::string& path) const { return static_cast<bool>(w.find(path)); }
    // Invokes an operation by its name. An arg of 0 stands for no argument and passes null, so a
    // real 0 cannot be sent; the screw numbers used here start at 1.
    void call(const char* panel, const char* type, const std::string& op, int arg = 0) {
        auto c = w.find(panel)->get(type);
        engine::Json j = arg;
        w.engine.invokeOperation(*c, op, arg ? &j : nullptr);
    }
};

TEST(ScrewPanels, AScrewVanishesEightTenthsOfASecondAfterItsRemovalStarts) {
    PanelWorld t;
    t.call("Outside", "skruvplattaOutside", "Screw3Bort");
    // The checks fall at 0.75 s and 0.85 s, either side of the 0.8 s delay.
    t.w.runSeconds(0.75);
    EXPECT_TRUE(t.screw("Outside/S3"));
    t.w.runSeconds(0.1);
    EXPECT_FALSE(t.screw("Outside/S3"));
    EXPECT_TRUE(t.screw("Outside/S1"));
    EXPECT_TRUE(t.screw("Outside/S2"));
    EXPECT_TRUE(t.screw("Outside/S4"));
}

TEST(ScrewPanels, NoDropWhileAFlagIsClearThenOneSecondAfterTheLast) {
    struct Case {
        const char* panel;
        const char* type;
        int screws;
    };
    for (const Case& c : {Case{"Panel", "skruvplatta", 2}, Case{"Outside", "skruvplattaOutside", 4}}) {
        SCOPED_TRACE(c.panel);
        PanelWorld t;
        // takeOutScrew sets the screw's flag and also removes its object, whereas the Bort
        // operation removes the object alone. The last screw gets the second kind, so that objects
        // and flags disagree.
        for (int n = 1; n < c.screws; ++n) t.call(c.panel, c.type, "takeOutScrew", n);
        // Every screw object gone, the last flag still clear.
        t.call(c.panel, c.type, "Screw" + std::to_string(c.screws) + "Bort");
        // Longer than the 0.8 s removal and the 1 s drop delay together, so a drop set off by the
        // missing objects would show.
        t.w.runSeconds(3);
        for (int n = 1; n <= c.screws; ++n)
            EXPECT_FALSE(t.screw(std::string(c.panel) + "/S" + std::to_string(n)));
        EXPECT_TRUE(t.kinematic(c.panel)) << "one flag is clear";
        // Both panel types are read through their common base, so one loop body serves two screws
        // and four.
        auto panel = t.w.find(c.panel)->get(c.type).as<game::ScrewPanel>();
        EXPECT_FALSE(panel->skruvBorta);

        t.call(c.panel, c.type, "takeOutScrew", c.screws);
        t.w.runFrames(1);
        EXPECT_TRUE(panel->skruvBorta);
        // The two waits end about 0.9 s and 1.05 s after the last flag, either side of the 1 s
        // delay.
        t.w.runSeconds(0.9);
        EXPECT_TRUE(t.kinematic(c.panel));
        t.w.runSeconds(0.15);
        EXPECT_FALSE(t.kinematic(c.panel)) << "it falls 1 s after the last screw";
    }
}

TEST(ScrewPanels, AMissingBodyIsLoggedAndABadScrewNumberNamesThePanel) {
    PanelWorld t;
    // Bare has the two-screw component but no screw objects and no body. Number 3 is out of range
    // and is logged; 1 and 2 still set their flags, and the drop then logs the missing body while
    // skruvBorta stays set.
    t.call("Bare", "skruvplatta", "takeOutScrew", 3);
    EXPECT_TRUE(t.w.logged("no screw 3 on Bare"));
    t.call("Bare", "skruvplatta", "takeOutScrew", 1);
    t.call("Bare", "skruvplatta", "takeOutScrew", 2);
    t.w.runSeconds(1.2);
    EXPECT_TRUE(t.w.logged("plattaFaller"));
    EXPECT_TRUE(t.w.find("Bare")->get<skruvplatta>()->skruvBorta);
}

}  // namespace
