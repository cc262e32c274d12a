// The food lift: presses by state, the ends of travel, the rider and the zone under the platform.
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "game/house/MathissControls.h"
#include "game/player/FPSControllerNEW.h"
#include "support/Fixture.h"

namespace {

// The platform rides x = 20 between heights 0 and 5; the zone under it is at x = 0, apart from it,
// so that the tests put the player in one or the other.
struct Lift {
    fixture::World w;
    // The clips are put in place before the scene that names them is loaded. Each takes 2 s
    // between heights 0 and 5 and ends with an event that reports the arrival, so the flags at the
    // ends depend on the clip running to its last key. The lift starts at the bottom, with
    // mathissNere set. FPSControllerNEW is disabled, but its flags can still be written and read.
    Lift() {
        w.put("assets.json", R"({ "clips": {
          "MathissUpp": { "length": 2, "curves": [ { "path": "", "property": "localPosition",
              "keys": [[0, 20, 0, 0], [2, 20, 5, 0]] } ], "events": [ { "time": 2, "op": "mathissUppe" } ] },
          "MathissNer": { "length": 2, "curves": [ { "path": "", "property": "localPosition",
              "keys": [[0, 20, 5, 0], [2, 20, 0, 0]] } ], "events": [ { "time": 2, "op": "mathissNere" } ] } } })");
        w.load(R"({ "objects": [
          { "name": "GameController", "components": [
              { "type": "MathissControls", "platform": "@Platform", "hissSound": "@HissSound", "mathissNere": true } ] },
          { "name": "HissSound", "active": false },
          { "name": "Player", "tag": "Player", "position": [-10, 1, 0], "components": [
              { "type": "CharacterController", "height": 2, "radius": 0.4 },
              { "type": "FPSControllerNEW", "enabled": false } ] },
          { "name": "Platform", "position": [20, 0, 0], "components": [
              { "type": "Animation", "clips": ["MathissUpp", "MathissNer"], "playAutomatically": false },
              { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2], "center": [0, 1, 0] },
              { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
              { "type": "CheckMathiss", "gameController": "@GameController", "hissSound": "@HissSound",
                "player": "@Player" } ] },
          { "name": "UnderLift", "position": [0, 1, 0], "components": [
              { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
              { "type": "killByHiss", "gameController": "@GameController", "player": "@Player",
                "platform": "@Platform", "hissljud": "@HissSound" } ] } ] })");
        w.runFrames(1);
    }
    MathissControls& lift() { return *w.find("GameController")->get<MathissControls>(); }
    FPSControllerNEW& controller() { return *w.find("Player")->get<FPSControllerNEW>(); }
    engine::Animation& anim() { return *w.find("Platform")->get<engine::Animation>(); }
    // Stays true for a paused clip, so a pause has to be read from the speed: 0 is paused, 1 is
    // travelling.
    bool playing(const char* clip) { return anim().isPlaying(clip); }
    float speed(const char* clip) { return anim().state(clip).speed; }
    bool sound() { return static_cast<bool>(w.find("HissSound")); }
    // Moves the player without running a frame. The triggers notice it once the test runs some
    // frames itself.
    void put(float x, float y) { w.find("Player")->transform().setPosition(engine::Vec3(x, y, 0)); }
    void under() { put(0, 1); }
    void away() { put(-10, 1); }
    void press() { lift().pressHissButton(); }
};

TEST(FoodLift, ATravelEndsAtTheClipEndWithItsFlagAndNoSound) {
    Lift l;
    l.press();
    EXPECT_TRUE(l.playing("MathissUpp"));
    EXPECT_TRUE(l.lift().mathissMoving);
    EXPECT_FALSE(l.lift().mathissNere);
    EXPECT_TRUE(l.sound());
    // Just past the 2 s clip, so the end event has fired. It must set the flag for the top, clear
    // mathissMoving and hide the sound.
    l.w.runSeconds(2.1);
    EXPECT_TRUE(l.lift().mathissUppe);
    EXPECT_FALSE(l.lift().mathissMoving);
    EXPECT_FALSE(l.sound());
    // The platform must rest on the clip's last key, height 5, and not on the last frame before
    // it.
    EXPECT_NEAR(l.w.find("Platform")->transform().position().y, 5.0f, 1e-3f);
    l.press();
    EXPECT_TRUE(l.playing("MathissNer")) << "from the top it goes down";
    l.w.runSeconds(2.1);
    EXPECT_TRUE(l.lift().mathissNere);
    EXPECT_FALSE(l.lift().mathissUppe);
    EXPECT_TRUE(l.w.logs().empty());
}

struct FoodLiftPressCase {
    const char* name;
    std::function<void(Lift&)> setUp;  // brings the lift into the state, then the sound is hidden
    const char* clipAfter;             // playing after the press, "" for none
    // Read from the clip named in clipAfter, whichever way it runs, so "rising" gives the speed of
    // MathissUpp here. Not compared when no clip is expected.
    float nerSpeedAfter;
    bool soundAfter;
};

TEST(FoodLift, PressesByState) {
    const FoodLiftPressCase cases[] = {
        {"at the bottom", [](Lift&) {}, "MathissUpp", 1.0f, true},
        {"at the top",
         [](Lift& l) {
             // Puts the lift at the top by its flags alone, without the 2 s ride. Both are
             // changed, so that just one end is marked when the press chooses a direction.
             l.lift().mathissNere = false;
             l.lift().mathissUppe = true;
         },
         "MathissNer", 1.0f, true},
        {"rising",
         [](Lift& l) {
             // A press half a second into the rise must neither reverse nor stop it.
             l.press();
             l.w.runSeconds(0.5);
         },
         "MathissUpp", 1.0f, true},
        {"paused, the player gone",
         [](Lift& l) {
             // Starts a descent from the top, has the zone pause it for a player underneath, then
             // moves the player out. It is still paused when the tested press comes, and that
             // press must bring the speed back to 1.
             l.lift().mathissNere = false;
             l.lift().mathissUppe = true;
             l.press();
             l.under();
             l.w.runSeconds(0.3);
             l.away();
             l.w.runSeconds(0.3);
         },
         "MathissNer", 1.0f, true},
        {"paused over the player",
         [](Lift& l) {
             // The same pause, but the player stays in the zone, so the press must leave the speed
             // at 0 and the sound off.
             l.lift().mathissNere = false;
             l.lift().mathissUppe = true;
             l.press();
             l.under();
             l.w.runSeconds(0.3);
         },
         "MathissNer", 0.0f, false},
        {"nowhere", [](Lift& l) { l.lift().mathissNere = false; }, "", 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lift l;
        c.setUp(l);
        // Whatever the set-up left sounding is silenced, so a sound found afterwards comes from
        // the tested press. The lookup gives nothing when it is already hidden, hence the check.
        if (auto s = l.w.find("HissSound")) s->setActive(false);
        l.press();
        // An empty clip name means that no clip at all may play and that the lift must not count
        // as moving.
        if (*c.clipAfter) {
            EXPECT_TRUE(l.playing(c.clipAfter));
            EXPECT_EQ(l.speed(c.clipAfter), c.nerSpeedAfter);
        } else {
            EXPECT_FALSE(l.anim().isPlaying());
            EXPECT_FALSE(l.lift().mathissMoving);
        }
        EXPECT_EQ(l.sound(), c.soundAfter);
    }
}

TEST(FoodLift, ThePlayerUnderPausesOnlyTheDescentAndItResumesOnlyOnAPress) {
    Lift l;
    // The player stands in the zone before the lift leaves, so the rise has every chance to be
    // paused wrongly. It must keep speed 1 and not even record the player.
    l.under();
    l.press();  // up
    l.w.runSeconds(0.5);
    EXPECT_EQ(l.speed("MathissUpp"), 1.0f);
    EXPECT_FALSE(l.lift().playerUnderHiss);
    // Together with the 0.5 s before, this makes 2.5 s, enough for the 2 s rise to finish.
    l.w.runSeconds(2);
    EXPECT_TRUE(l.lift().mathissUppe);
    l.press();  // down
    l.w.runFrames(3);
    EXPECT_EQ(l.speed("MathissNer"), 0.0f);
    EXPECT_TRUE(l.playing("MathissNer")) << "paused, still playing";
    EXPECT_TRUE(l.lift().playerUnderHiss);
    EXPECT_FALSE(l.sound());
    // Taken while paused and compared exactly after a second with the zone empty: leaving it must
    // clear the flag but not restart the descent.
    const float y = l.w.find("Platform")->transform().position().y;
    l.away();
    l.w.runSeconds(1);
    EXPECT_FALSE(l.lift().playerUnderHiss);
    EXPECT_EQ(l.w.find("Platform")->transform().position().y, y) << "stays paused";
    l.press();
    // The descent ran for at most three frames before its pause, so less than 2 s of it is left
    // and 2.1 s reaches the bottom.
    l.w.runSeconds(2.1);
    EXPECT_TRUE(l.lift().mathissNere);
}

TEST(FoodLift, ARiderIsMarkedAndNeverPausesIt) {
    Lift l;
    l.press();
    l.w.runSeconds(2.1);
    // At the top; the zone reaches up to the platform, so the rider stands in both.
    l.w.find("UnderLift")->transform().setPosition(engine::Vec3(20, 6, 0));
    // With the platform at height 5, its trigger spans 5 to 7, and so does the moved zone. At
    // height 6 the player is inside both, and being a rider must win over being underneath.
    l.put(20, 6);
    l.w.runFrames(2);
    EXPECT_TRUE(l.controller().onElevator);
    l.press();
    l.w.runFrames(3);
    EXPECT_TRUE(l.controller().onElevator);
    EXPECT_EQ(l.speed("MathissNer"), 1.0f);
    EXPECT_FALSE(l.lift().playerUnderHiss);
}

TEST(FoodLift, ACaughtPlayerIsNeitherARiderNorPausesTheDescent) {
    Lift l;
    l.controller().playerCaught = true;
    // Height 1 is inside the platform's trigger, which spans 0 to 2 at the bottom. An uncaught
    // player there would be marked as a rider.
    l.put(20, 1);
    l.w.runFrames(2);
    EXPECT_FALSE(l.controller().onElevator);
    l.lift().mathissNere = false;
    l.lift().mathissUppe = true;
    l.press();
    l.under();
    // The same three frames that pause the descent for a free player must leave it at speed 1 for
    // a caught one.
    l.w.runFrames(3);
    EXPECT_EQ(l.speed("MathissNer"), 1.0f);
}

TEST(FoodLift, TheDaysEndClearsThePlayerUnderAndAfterHitSendsItDown) {
    Lift l;
    l.lift().playerUnderHiss = true;
    l.lift().resetUnderHiss();
    EXPECT_FALSE(l.lift().playerUnderHiss);
    // The lift still stands at the bottom with mathissNere set, yet the descent must play. The
    // checks at 9.9 s and 10.1 s put its start at about 10 s after the call.
    l.lift().afterHit();
    l.w.runSeconds(9.9);
    EXPECT_FALSE(l.anim().isPlaying());
    l.w.runSeconds(0.2);
    EXPECT_TRUE(l.playing("MathissNer"));
    EXPECT_TRUE(l.lift().mathissMoving);
}

}  // namespace
