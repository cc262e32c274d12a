// The turntable door, the cog, the plank, the beam lock, the tunnel lock, the trap hatch, the two
// platforms and the blinking camera lamp.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/render/Renderer.h"
#include "game/house/FallluckaTrigger.h"
#include "game/house/MovingPlatform.h"
#include "game/house/balkLockWeight.h"
#include "game/house/camLampBlink.h"
#include "game/house/kuggSpin.h"
#include "game/house/moveTunnellock.h"
#include "game/house/placePlanka.h"
#include "game/house/snurrDoorControll.h"
#include "game/items/InventorySystem.h"
#include "support/Fixture.h"

namespace {

// Lengths are in seconds, and the waits in the tests depend on them: the 4 s door clip must end
// well before the 12 s refusal does, so that a refused press can be told from a clip still
// running.
constexpr const char* kSmallDevicesAssets = R"({
  "clips": { "snurrDoorAnim": { "length": 4 }, "TunnelLock": { "length": 2 },
             "FalluckaNer": { "length": 0.5 }, "FalluckaUpp": { "length": 0.5 } },
  "textures": { "lampRed": {}, "lampGrey": {} },
  "sounds": { "lockMoves": { "length": 1 }, "hatchOpen": { "length": 0.5 }, "hatchClose": { "length": 0.5 },
              "pip": { "length": 0.1 } } })";

// A player with a capsule, to be put into the devices' triggers.
constexpr const char* kPlayer = R"({ "name": "Player", "tag": "Player", "position": [-20, 1, 0],
    "components": [ { "type": "CharacterController", "height": 2, "radius": 0.4 } ] })";

// Pastes the JSON objects in behind the player's entry, so at least one object must be passed,
// several parted by commas. shown() relies on find() giving nothing for an inactive object: false
// means switched off or gone.
struct Devices {
    fixture::World w;
    explicit Devices(const std::string& objects) {
        w.put("assets.json", kSmallDevicesAssets);
        w.load(std::string(R"({ "objects": [ )") + kPlayer + ", " + objects + " ] }");
        // One frame lets the components start, so a test sees their settled state: the beam's
        // block is inactive in its scene, yet already shown when the beam test begins.
        w.runFrames(1);
    }
    void put(float x, float y = 1.0f) { w.find("Player")->transform().setPosition(engine::Vec3(x, y, 0)); }
    bool shown(const char* name) { return static_cast<bool>(w.find(name)); }
};

// Clock from the first press: sound on by 1.05 s, clip ended by 5.05 s, still refusing at 11.95 s
// (1.05 + 4 + 6.9), free again at 12.05 s with the sound off.
TEST(Turntable, APressTurnsTheDoorAndTheNextIsRefusedFor12Seconds) {
    Devices d(R"({ "name": "Turntable", "components": [
        { "type": "snurrDoorControll", "snurrDoor": "@Door", "snurrDoorLjud": "@TurnSound" } ] },
      { "name": "Door", "components": [ { "type": "Animation", "clips": ["snurrDoorAnim"], "playAutomatically": false } ] },
      { "name": "TurnSound", "active": false })");
    auto turn = d.w.find("Turntable")->get<snurrDoorControll>();
    auto door = d.w.find("Door")->get<engine::Animation>();
    turn->playerClickButton();
    EXPECT_TRUE(door->isPlaying("snurrDoorAnim"));
    EXPECT_FALSE(d.shown("TurnSound"));
    d.w.runSeconds(1.05);
    EXPECT_TRUE(d.shown("TurnSound"));
    d.w.runSeconds(4);
    EXPECT_FALSE(door->isPlaying("snurrDoorAnim"));
    // The 4 s clip has run out by now, so a door that stays still shows that this press was turned
    // down.
    turn->playerClickButton();
    EXPECT_FALSE(door->isPlaying("snurrDoorAnim")) << "refused while it turns";
    d.w.runSeconds(6.9);
    EXPECT_TRUE(turn->doorSnurrar);
    d.w.runSeconds(0.1);
    EXPECT_FALSE(turn->doorSnurrar);
    EXPECT_FALSE(d.shown("TurnSound"));
    turn->playerClickButton();
    EXPECT_TRUE(door->isPlaying("snurrDoorAnim"));
}

TEST(Cog, SpinsAboutItsAxisFor116Seconds) {
    Devices d(R"({ "name": "Cog", "components": [ { "type": "kuggSpin", "speed": 90 } ] })");
    auto cog = d.w.find("Cog")->get<kuggSpin>();
    d.w.runFrames(1);
    // Without a spin running z stays at 0, yet the script already holds the cog at 270 degrees
    // about y, the same as -90.
    EXPECT_EQ(cog->z, 0.0f);
    EXPECT_NEAR(d.w.find("Cog")->transform().eulerAngles().y, 270.0f, 1e-2f);
    cog->spinnTimer();
    d.w.runSeconds(2);
    EXPECT_FALSE(cog->startSpinn);
    // 90 * 1.16 = 104.4 degrees; the margin of 2 degrees is about 0.022 s of turning, room for the
    // spin to end slightly early or late.
    EXPECT_NEAR(cog->z, 90.0f * 1.16f, 2.0f);
}

// The inventory is disabled, so the tests set handplanka by hand. HandPlank and DropButton begin
// active and LaidPlank inactive, so that laying the plank shows as a change in all three. The
// gap's trigger spans x from -1 to 1.
struct Plank : Devices {
    Plank()
        : Devices(
              R"({ "name": "GameController", "components": [ { "type": "InventorySystem", "enabled": false } ] },
          { "name": "Gap", "position": [0, 1, 0], "components": [
              { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
              { "type": "placePlanka", "gameController": "@GameController", "plankaInPlace": "@LaidPlank",
                "highlightPlanka": "@Highlight", "PlaceButton": "@PlaceButton", "DropButton": "@DropButton",
                "plankaHand": "@HandPlank", "text": "@Hint" } ] },
          { "name": "LaidPlank", "active": false }, { "name": "Highlight", "active": false },
          { "name": "PlaceButton", "active": false }, { "name": "DropButton" }, { "name": "HandPlank" },
          { "name": "Hint", "active": false })") {}
    InventorySystem& hand() { return *w.find("GameController")->get<InventorySystem>(); }
    placePlanka& gap() { return *w.find("Gap")->get<placePlanka>(); }
};

TEST(PlankPlace, OnlyThePlankInHandOffersThePlaceAndLayingItIsFinal) {
    Plank p;
    p.gap().placingPlanka();
    EXPECT_FALSE(p.shown("LaidPlank")) << "not ready";
    p.put(0);
    p.w.runFrames(2);
    EXPECT_FALSE(p.shown("PlaceButton"));
    // The plank comes to hand while the player already stands in the trigger, so the offer has to
    // follow the hand and not just the moment of entry.
    p.hand().handplanka = true;
    p.w.runFrames(2);
    EXPECT_TRUE(p.shown("PlaceButton"));
    EXPECT_TRUE(p.shown("Highlight"));
    p.put(-20);
    p.w.runFrames(2);
    EXPECT_FALSE(p.shown("PlaceButton"));
    EXPECT_FALSE(p.gap().readyToPlace);
    p.put(0);
    p.w.runFrames(2);
    p.gap().placingPlanka();
    EXPECT_TRUE(p.shown("LaidPlank"));
    EXPECT_FALSE(p.hand().handplanka);
    EXPECT_FALSE(p.shown("HandPlank"));
    EXPECT_FALSE(p.shown("DropButton"));
    EXPECT_FALSE(p.shown("PlaceButton"));
    EXPECT_TRUE(p.gap().plankaIsInPlace);
    // Plank in hand and player in the trigger offered the button before; what differs now is
    // plankaIsInPlace.
    p.hand().handplanka = true;
    p.w.runFrames(2);
    EXPECT_FALSE(p.shown("PlaceButton")) << "a laid plank offers nothing";
}

TEST(PlankPlace, TheHintShowsAfter3SecondsOnlyWhileThePlankIsMissing) {
    Plank p;
    // Starts the count: the hint is up at 3.1 s and down again at 6.1 s, with the plank missing
    // throughout.
    p.gap().textTimer();
    p.w.runSeconds(3.1);
    EXPECT_TRUE(p.shown("Hint"));
    p.w.runSeconds(3);
    EXPECT_FALSE(p.shown("Hint"));
}

// The wip angles are the pose with the weight, here z = 80, and the wnip angles the pose without
// it, z = 0. speedUp is small so that the blend can be watched, speedDown so large that the way
// back fits in one frame.
TEST(BeamLock, TurnsTowardsThePoseOfItsWeightAndBlocksWithoutIt) {
    Devices d(
        R"({ "name": "Beam", "components": [ { "type": "balkLockWeight", "speedUp": 2, "speedDown": 1000,
        "balkCollider": "@BeamBlock", "wipX": 0, "wipY": 0, "wipZ": 80, "wnipX": 0, "wnipY": 0, "wnipZ": 0 } ] },
      { "name": "BeamBlock", "active": false })");
    EXPECT_TRUE(d.shown("BeamBlock"));
    auto beam = d.w.find("Beam")->get<balkLockWeight>();
    beam->WeightInPlace = true;
    d.w.runFrames(1);
    EXPECT_FALSE(d.shown("BeamBlock"));
    const float first = d.w.find("Beam")->transform().eulerAngles().z;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 10.0f) << "a blend, not a jump";
    d.w.runSeconds(5);
    EXPECT_NEAR(d.w.find("Beam")->transform().eulerAngles().z, 80.0f, 0.5f);
    beam->WeightInPlace = false;
    d.w.runFrames(1);
    // A rate far above one frame's worth lands on the pose, never past it.
    const float z = d.w.find("Beam")->transform().eulerAngles().z;
    // Euler angles wrap, so a beam a hair below 0 reads just under 360; both sides of 0 count as
    // landed.
    EXPECT_TRUE(z < 1e-2f || z > 360.0f - 1e-2f) << z;
    EXPECT_TRUE(d.shown("BeamBlock"));
}

// The waits after the touch add up to 19.7 s plus a few frames where the lock must still exist,
// and 0.3 s more where it must be gone, which pins the removal near 20 s.
TEST(TunnelLock, ThePlayersFirstTouchMovesItOnceAndItIsGoneAfter20Seconds) {
    Devices d(R"({ "name": "TunnelLock", "position": [0, 1, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "Animation", "clips": ["TunnelLock"], "playAutomatically": false },
        { "type": "AudioSource", "playOnAwake": false },
        { "type": "moveTunnellock", "ObjectLjud": "lockMoves" } ] })");
    auto lock = d.w.find("TunnelLock");
    d.put(0);
    d.w.runFrames(2);
    EXPECT_TRUE(lock->get<moveTunnellock>()->LockMoved);
    EXPECT_TRUE(lock->get<engine::Animation>()->isPlaying("TunnelLock"));
    EXPECT_TRUE(lock->get<engine::AudioSource>()->isPlaying());
    // 3 s outlasts the 2 s clip; were it still running, the check after the second entry would
    // fail for the wrong reason.
    d.w.runSeconds(3);
    d.put(-20);
    d.w.runFrames(3);
    d.put(0);
    d.w.runFrames(3);
    EXPECT_FALSE(lock->get<engine::Animation>()->isPlaying("TunnelLock")) << "a second entry plays nothing";
    d.w.runSeconds(16.7);
    EXPECT_TRUE(d.shown("TunnelLock"));
    d.w.runSeconds(0.3);
    EXPECT_FALSE(d.shown("TunnelLock"));
    EXPECT_TRUE(d.w.logs().empty());
}

TEST(TrapHatch, SpringsOpenFor8SecondsAndReSpringsWhileStoodOn) {
    Devices d(R"({ "name": "HatchTrigger", "position": [0, 1, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
        { "type": "AudioSource", "playOnAwake": false },
        { "type": "FallluckaTrigger", "fallLucka": "@Hatch", "open": "hatchOpen", "close": "hatchClose",
          "audioSource": "@HatchTrigger#AudioSource" } ] },
      { "name": "Hatch", "components": [
        { "type": "Animation", "clips": ["FalluckaNer", "FalluckaUpp"], "playAutomatically": false } ] })");
    auto trap = d.w.find("HatchTrigger")->get<FallluckaTrigger>();
    auto hatch = d.w.find("Hatch")->get<engine::Animation>();
    d.put(0);
    d.w.runFrames(2);
    EXPECT_TRUE(trap->falluckaInActive);
    EXPECT_TRUE(hatch->isPlaying("FalluckaNer"));
    d.w.runSeconds(7.9);
    EXPECT_TRUE(trap->falluckaInActive);
    d.w.runSeconds(0.15);
    // At about 8.05 s the hatch is on its way back or has already sprung again under the player,
    // depending on the frame, so either clip will do.
    EXPECT_TRUE(hatch->isPlaying("FalluckaUpp") || hatch->isPlaying("FalluckaNer"));
    d.w.runFrames(3);
    EXPECT_TRUE(trap->falluckaInActive) << "standing on it springs it again";
    d.put(-20);
    // The 8 s run from the latest spring, just before he left, so 8.1 s see them out with nobody
    // there to spring it again.
    d.w.runSeconds(8.1);
    EXPECT_FALSE(trap->falluckaInActive);
    trap->falluckaDisarmed = true;
    d.put(0);
    d.w.runFrames(3);
    EXPECT_FALSE(trap->falluckaInActive);
}

// Stops at x = 0 and x = 4; the player rides the platform's trigger.
std::string platform(bool automatic, const std::string& points = "[[0, 0, 0], [4, 0, 0]]") {
    // The lift starts between its stops at x = 2, so at speed 2 the first stop is 1 s away. The
    // trigger's centre is raised by 1 to span y from 0 to 2, around the player's y = 1. points
    // goes in as raw JSON.
    return std::string(R"({ "name": "Lift", "position": [2, 0, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2], "center": [0, 1, 0] },
        { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
        { "type": "MovingPlatform", "points": )") +
           points + R"(, "speed": 2, "delay_time": 1, "soundHolder": "@LiftSound", "automatic": )" +
           (automatic ? "true" : "false") + R"( } ] },
      { "name": "LiftSound", "active": false })";
}

float liftX(Devices& d) {
    return d.w.find("Lift")->transform().position().x;
}

TEST(MovingPlatform, WithoutAutomaticItStopsAtItsFirstStopForGood) {
    Devices d(platform(false));
    // The tolerance comes from the speed: 2 * 0.02 = 0.04 units. The exact comparisons with 0
    // below need the lift to settle right on the stop, not merely within that distance.
    EXPECT_EQ(d.w.find("Lift")->get<MovingPlatform>()->tolerance, 2.0f * 0.02f);
    d.w.runSeconds(1.1);
    EXPECT_EQ(liftX(d), 0.0f);
    d.w.runSeconds(5);
    EXPECT_EQ(liftX(d), 0.0f);
    EXPECT_FALSE(d.shown("LiftSound"));
}

// Clock for this run: at stop 0 by 1 s, leaving at 2 s, at stop 4 by 4 s, leaving at 5 s, back at
// 0 by 7 s. The checks fall between those changes, at 1.1, 2.2, 4.2, 4.8 and 7.3 s.
TEST(MovingPlatform, AutomaticItGoesToAndFroWithItsSoundAndWaitsAtEachStop) {
    Devices d(platform(true));
    d.w.runSeconds(1.1);
    EXPECT_EQ(liftX(d), 0.0f);
    d.w.runSeconds(1.1);
    EXPECT_TRUE(d.shown("LiftSound"));
    EXPECT_GT(liftX(d), 0.0f);
    d.w.runSeconds(2);
    EXPECT_EQ(liftX(d), 4.0f);
    EXPECT_FALSE(d.shown("LiftSound"));
    d.w.runSeconds(0.6);
    EXPECT_EQ(liftX(d), 4.0f) << "waits at the stop";
    d.w.runSeconds(2.5);
    EXPECT_EQ(liftX(d), 0.0f) << "from the last stop back to the first";
}

TEST(MovingPlatform, ArrivesAfterAStartAtTimeScaleZeroAndAt120FramesASecond) {
    for (const float frame : {1.0f / 120.0f, 1.0f / 60.0f, 1.0f / 7.0f}) {
        SCOPED_TRACE(frame);
        fixture::World w;
        // The scale is zeroed before the load so that the lift starts while no game time passes;
        // Devices would load too early for that. At 1/7 s a frame is worth 2/7, about 0.29 units
        // of travel, far above the 0.04 tolerance, and the stop must still be exact.
        w.engine.time().setTimeScale(0.0f);
        w.load("{ \"objects\": [ " + platform(false) + " ] }");
        w.runFrames(3, frame);
        w.engine.time().setTimeScale(1.0f);
        w.runSeconds(2, frame);
        EXPECT_EQ(w.find("Lift")->transform().position().x, 0.0f);
    }
}

TEST(MovingPlatform, WithoutPointsItIsLoggedOnceAndStays) {
    Devices d(platform(true, "[]"));
    d.w.runSeconds(2);
    EXPECT_EQ(liftX(d), 2.0f);
    int lines = 0;
    // Adds 1 for each line that holds the name, so a message repeated every frame would show up as
    // a larger count.
    for (const auto& line : d.w.logs()) lines += line.find("MovingPlatform") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(Platforms, TheyCarryThePlayerAndOnlyTheMovingOneGivesHisScaleBackOnLeaving) {
    Devices d(platform(false) + R"(, { "name": "Spinner", "position": [20, 0, 0], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2], "center": [0, 1, 0] },
        { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
        { "type": "SpinningPlatform" } ] })");
    d.w.runSeconds(1.1);
    auto& player = d.w.find("Player")->transform();
    // A scale other than 1 is needed to see whether riding changes it. By now the lift has reached
    // x = 0, where the player is put on it.
    player.setLocalScale(engine::Vec3(2.0f));
    d.put(0, 1);
    d.w.runFrames(2);
    EXPECT_EQ(player.parent(), &d.w.find("Lift")->transform());
    d.put(-20);
    d.w.runFrames(2);
    EXPECT_EQ(player.parent(), nullptr);
    EXPECT_EQ(player.localScale(), engine::Vec3(2.0f)) << "his size as he stepped on, never flattened";
    player.setLocalScale(engine::Vec3(2.0f));
    d.put(20, 1);
    d.w.runFrames(2);
    EXPECT_EQ(player.parent(), &d.w.find("Spinner")->transform());
    d.put(-20);
    d.w.runFrames(2);
    EXPECT_EQ(player.parent(), nullptr);
    EXPECT_EQ(player.localScale(), engine::Vec3(2.0f));
}

struct Lamp : Devices {
    Lamp()
        : Devices(R"({ "name": "CamLamp", "components": [ { "type": "Renderer" },
            { "type": "AudioSource", "playOnAwake": false },
            { "type": "camLampBlink", "startBlink": true, "red": "lampRed", "grey": "lampGrey", "pipljud": "pip" } ] })") {
    }
    std::string look() { return w.find("CamLamp")->get<engine::Renderer>()->material.mainTexture.name; }
    camLampBlink& lamp() { return *w.find("CamLamp")->get<camLampBlink>(); }
    size_t beeps() const { return w.engine.trace().of("sound", "pip").size(); }
};

TEST(CamLamp, BlinksGreyAndRedWithABeepOnEachRed) {
    Lamp l;
    EXPECT_EQ(l.look(), "lampGrey");
    // A half lasts about 0.5 s: red from 0.5, grey from 1.0, red from 1.5. The extra 0.05 s keeps
    // the checks at 0.55, 1.05 and 1.55 clear of the changes.
    l.w.runSeconds(0.55);
    EXPECT_EQ(l.look(), "lampRed");
    EXPECT_EQ(l.beeps(), 1u);
    l.w.runSeconds(0.5);
    EXPECT_EQ(l.look(), "lampGrey");
    l.w.runSeconds(0.5);
    EXPECT_EQ(l.look(), "lampRed");
    EXPECT_EQ(l.beeps(), 2u);
}

TEST(CamLamp, SoundOffInTheGreyHalfStillTurnsRedOnceSilentlyThenEndsGrey) {
    Lamp l;
    l.w.runSeconds(0.2);
    // Set 0.2 s into the first grey half. The cycle under way still finishes, red at 0.6 s without
    // a beep and grey at 1.2 s, and then the lamp clears startBlink itself.
    l.lamp().soundOff = true;
    l.w.runSeconds(0.4);
    EXPECT_EQ(l.look(), "lampRed");
    EXPECT_EQ(l.beeps(), 0u) << "silent";
    l.w.runSeconds(0.6);
    EXPECT_EQ(l.look(), "lampGrey");
    l.w.runSeconds(3);
    EXPECT_EQ(l.look(), "lampGrey");
    EXPECT_FALSE(l.lamp().startBlink);
}

}  // namespace
