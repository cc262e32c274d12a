// The ladder: a loft 3 high with rungs on its south face, the ladder's volume and zones in front
// of them, and the player walking up to it facing +z.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "PlayerRig.h"
#include "engine/input/InputScript.h"
#include "game/player/PlayerclimbLadder.h"
#include "game/player/climbLadder.h"
#include "support/Fixture.h"

namespace {

using namespace playerrig;

// How the rungs end: under a marker at the same depth (as a ladder usually does), or going on up
// with the marker just in front of them, or going on with no marker at all.
enum class Top { Capped, MarkerInFront, Open };

// The zones sit on the layer that rays skip, so that the ladder ray reaches the rungs through them.
// With `shortTop` the top zone ends before the volume does, so the walk-off ends at the zone's edge.
std::string ladderScene(Top top, bool shortTop) {
    const bool capped = top == Top::Capped;
    std::string s = groundOf("floor") + box("Loft", "floor", "[0, 1.5, 5]", "[7, 3, 4]") +
                    (capped ? R"(
  { "name": "Rungs", "tag": "ladder", "position": [0, 2.3, 2.9], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [6, 4.6, 0.2] } ] },)"
                            : R"(
  { "name": "Rungs", "tag": "ladder", "position": [0, 3.5, 2.9], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [6, 7, 0.2] } ] },)") +
                    R"(
  { "name": "LadderVolume", "layer": 2, "position": [0, 3.5, )" +
                    (shortTop ? "2.85" : "2.1") + R"(], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 7, )" +
                    (shortTop ? "3.3" : "1.8") + R"(] },
      { "type": "climbLadder", "player": "@Player" } ] },
  { "name": "LadderBottom", "layer": 2, "position": [0, 1, 2.1], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 1.8] },
      { "type": "DownFromLadder", "player": "@Player", "ladderTrigger1": "@LadderVolume" } ] },
  { "name": "LadderTop", "layer": 2, "position": [0, 5.25, )" +
                    (shortTop ? "2.85" : "3.25") + R"(], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 3.5, )" +
                    (shortTop ? "0.7" : "1.5") + R"(] },
      { "type": "UpFromLadder", "player": "@Player" } ] },
  { "name": "LadderLeave", "layer": 2, "position": [0, 5, 3.75], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [3, 4, 2.5] },
      { "type": "LeaveLadder", "player": "@Player", "ladderTrigger1": "@LadderVolume" } ] },)";
    if (top == Top::Capped)
        s += R"(
  { "name": "NoLadder", "tag": "noLadder", "position": [0, 5.8, 2.9], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [6, 2.4, 0.2] } ] },)";
    if (top == Top::MarkerInFront)
        s += R"(
  { "name": "NoLadder", "tag": "noLadder", "position": [0, 5.8, 2.75], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [6, 2.4, 0.1] } ] },)";
    return s;
}

struct LadderCase {
    Top top = Top::Capped;
    bool shortTop = false;
    std::string extra = {};  // more scene objects
    float x = 0.0f;          // where the player walks up to the rungs
    std::string ladderFields = R"(, "climbSound": "@Player/ClimbSound")";
};

Rig ladderRig(const LadderCase& k) {
    std::ostringstream position;
    position << "[" << k.x << ", 1.1, -1]";
    Rig r = rig(ladderScene(k.top, k.shortTop) + k.extra, position.str());
    r.components = R"(,
      { "type": "PlayerclimbLadder", "player": "@Player", "chController": "@Player",
        "eyeToLadder": "@Player/EyeToLadder", "climbButton": "@Canvas/ClimbButton",
        "crouchButton": "@Canvas/CrouchButton")" +
                   defaultsNotIn(k.ladderFields, {{"climbingSpeed", "0.5"}, {"walkOffLadderSpeed", "0.5"}}) +
                   k.ladderFields + R"( },
      { "type": "climbRay", "SeeRay": "@Player/SeeRay", "player": "@Player", "crouchButton": "@Canvas/CrouchButton" })";
    r.children = R"(,
      { "name": "EyeToLadder", "position": [0, 0.5, 0] },
      { "name": "SeeRay", "position": [0, -0.5, 0.45] },
      { "name": "ClimbSound", "active": false, "components": [
          { "type": "AudioSource", "clip": "climb", "loop": true, "playOnAwake": true } ] })";
    r.controls = R"(,
      { "name": "ClimbButton", "active": false, "components": [
          { "type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
            "anchoredPosition": [-200, 200], "sizeDelta": [120, 120] },
          { "type": "Image" },
          { "type": "Button", "onClick": [ { "target": "@Player#PlayerclimbLadder", "op": "climbButtonPressed" } ] } ] })";
    return r;
}

struct Ladder : World {
    PlayerclimbLadder& ladder;

    explicit Ladder(const LadderCase& k = {})
        : World(ladderRig(k)), ladder(*w.find("Player")->get<PlayerclimbLadder>()) {}

    // Walks forward until the loft's face stops him, then lets go of the stick.
    void walkUp() {
        input(0, 1);
        w.runSeconds(0.8);
        input(0, 0);
        w.runSeconds(0.2);
    }
    // Taps the climb button through the input script, as a finger would.
    void pressClimb() {
        std::ostringstream script;
        script << w.engine.time().unscaledTime() + 0.001 << " press ClimbButton\n";
        ASSERT_FALSE(engine::startInputScript(w.engine, script.str()));
        w.runFrames(3);
    }
    void turn(float yaw) { w.find("Player")->transform().setEulerAngles(engine::Vec3(0, yaw, 0)); }
    bool shown(const char* control) { return this->control(control).activeSelf(); }
    bool controllerOn() const { return c->enabled(); }
    bool climbSoundOn() { return holder("ClimbSound").activeSelf(); }
};

}  // namespace

TEST(PlayerclimbLadder, FacingTheRungsFromOutsideTheVolumeOffersNoClimb) {
    Ladder l{LadderCase{.x = 2.5f}};
    l.settle();
    l.walkUp();
    EXPECT_TRUE(l.ladder.seeLadder) << "the ray sees the rungs";
    EXPECT_FALSE(l.ladder.playerclimbing);
    EXPECT_FALSE(l.shown("ClimbButton"));
    EXPECT_TRUE(l.shown("CrouchButton"));
    EXPECT_TRUE(l.controllerOn());
}

TEST(PlayerclimbLadder, APressClimbsAtOneOverClimbingSpeedWithTheControllerOff) {
    Ladder l;
    l.settle();
    l.walkUp();
    ASSERT_TRUE(l.ladder.playerclimbing);
    ASSERT_TRUE(l.ladder.seeLadder);
    // The climb button takes the crouch button's place, and stays there: nothing shows the crouch
    // button again while he faces the rungs.
    EXPECT_TRUE(l.shown("ClimbButton"));
    EXPECT_FALSE(l.shown("CrouchButton"));
    EXPECT_TRUE(l.ladder.NotSeeAndNotClimb);
    // Facing the rungs is not enough.
    const float before = l.position().y;
    l.w.runSeconds(0.5);
    EXPECT_NEAR(l.position().y, before, 0.01f);
    EXPECT_TRUE(l.controllerOn());

    l.pressClimb();
    EXPECT_TRUE(l.ladder.playerStartclimbing);
    const float from = l.position().y;
    const double t0 = l.w.engine.time().time();
    l.w.runSeconds(0.5);
    const float rate = (l.position().y - from) / static_cast<float>(l.w.engine.time().time() - t0);
    EXPECT_NEAR(rate, 1.0f / 0.5f, 0.01f);
    EXPECT_FALSE(l.controllerOn());
    EXPECT_TRUE(l.climbSoundOn());
    EXPECT_FALSE(l.shown("CrouchButton"));
}

// A capture or a hard landing holds him: at the rungs no climb is offered and a tap does nothing,
// and one caught on the way up stops there with his controller back.
TEST(PlayerclimbLadder, ACaughtPlayerIsOfferedNoClimbAndStopsClimbing) {
    for (const bool midway : {false, true}) {
        SCOPED_TRACE(midway ? "caught on the way up" : "caught at the rungs");
        Ladder l;
        l.settle();
        l.walkUp();
        ASSERT_TRUE(l.shown("ClimbButton"));
        if (midway) {
            l.pressClimb();
            l.w.runSeconds(0.3);
            ASSERT_FALSE(l.controllerOn());
        }
        l.c->playerCaught = true;
        l.w.runFrames(2);
        EXPECT_FALSE(l.shown("ClimbButton"));
        EXPECT_FALSE(l.climbSoundOn());
        EXPECT_TRUE(l.controllerOn());
        EXPECT_FALSE(l.ladder.playerStartclimbing);
        // A tap that lands as the button goes.
        const float at = l.position().y;
        l.ladder.climbButtonPressed();
        l.w.runSeconds(0.5);
        EXPECT_FALSE(l.ladder.playerStartclimbing);
        EXPECT_LE(l.position().y, at + 0.01f) << "climbed while caught";
    }
}

TEST(PlayerclimbLadder, TurningAwayStopsAtOnceAndTurningBackNeedsANewPress) {
    Ladder l;
    l.settle();
    l.walkUp();
    l.pressClimb();
    l.w.runSeconds(0.4);
    ASSERT_FALSE(l.controllerOn());

    l.turn(90);
    l.w.runFrames(1);
    EXPECT_FALSE(l.ladder.seeLadder);
    EXPECT_FALSE(l.ladder.playerStartclimbing);
    EXPECT_TRUE(l.controllerOn());
    EXPECT_FALSE(l.climbSoundOn());
    EXPECT_FALSE(l.shown("ClimbButton"));
    EXPECT_TRUE(l.shown("CrouchButton"));

    // Back to the rungs: he drops to the floor and stays there until the next press.
    l.turn(0);
    l.w.runSeconds(1.0);
    EXPECT_TRUE(l.ladder.seeLadder);
    EXPECT_TRUE(l.shown("ClimbButton"));
    EXPECT_NEAR(l.position().y, 1.08f, 0.05f);
    EXPECT_TRUE(l.controllerOn());
    l.pressClimb();
    const float from = l.position().y;
    l.w.runSeconds(0.3);
    EXPECT_GT(l.position().y, from + 0.5f);
}

TEST(PlayerclimbLadder, TheMarkerEndsTheRiseWhereTheRungsGoOn) {
    for (const Top top : {Top::MarkerInFront, Top::Open}) {
        SCOPED_TRACE(top == Top::Open ? "no marker" : "marker");
        Ladder l{LadderCase{.top = top}};
        l.settle();
        l.walkUp();
        l.pressClimb();
        for (int i = 0; i < 150 && l.ladder.seeLadder; ++i) l.w.runFrames(1);
        if (top == Top::Open) {
            // Two and a half seconds of rungs, and he is still on them.
            EXPECT_TRUE(l.ladder.seeLadder);
            EXPECT_GT(l.position().y, 5.5f);
            EXPECT_FALSE(l.controllerOn());
            continue;
        }
        // The eye (0.5 above the centre) met the marker at 4.6, and he rises no more.
        ASSERT_FALSE(l.ladder.seeLadder);
        const float top_y = l.position().y;
        EXPECT_NEAR(top_y, 4.1f, 0.05f);
        l.w.runSeconds(0.1);
        EXPECT_NEAR(l.position().y, top_y, 1e-4f);
    }
}

TEST(PlayerclimbLadder, AtTheTopHeDriftsAlongPlusZOntoTheLoftAndWalksOn) {
    for (const bool shortTop : {false, true}) {
        SCOPED_TRACE(shortTop ? "the top zone ends first" : "the volume ends first");
        Ladder l{LadderCase{.shortTop = shortTop}};
        l.settle();
        l.turn(15);  // still facing the rungs, but not along +z
        l.walkUp();
        l.pressClimb();
        // Up to the marker: the eye (0.5 above the centre) meets it at 4.6.
        for (int i = 0; i < 300 && l.ladder.seeLadder; ++i) l.w.runFrames(1);
        ASSERT_FALSE(l.ladder.seeLadder);
        EXPECT_NEAR(l.position().y, 4.1f, 0.05f);
        EXPECT_TRUE(l.ladder.playerIsUp);

        // The walk-off: along the world's +z at 1 / walkOffLadderSpeed, the controller still off.
        l.w.runFrames(2);
        const engine::Vec3 from = l.position();
        const double t0 = l.w.engine.time().time();
        l.w.runSeconds(0.2);
        const float dt = static_cast<float>(l.w.engine.time().time() - t0);
        EXPECT_NEAR((l.position().z - from.z) / dt, 2.0f, 0.01f);
        EXPECT_NEAR(l.position().y, from.y, 1e-4f);
        EXPECT_NEAR(l.position().x, from.x, 1e-4f);
        EXPECT_FALSE(l.controllerOn());
        EXPECT_FALSE(l.climbSoundOn());

        // Out of the zone or the volume: control is back and he stands on the loft.
        l.w.runSeconds(1.0);
        EXPECT_EQ(l.ladder.playerclimbing, shortTop) << "still inside the long volume";
        EXPECT_EQ(l.ladder.playerIsUp, !shortTop) << "still inside the deep top zone";
        EXPECT_FALSE(l.ladder.playerStartclimbing);
        EXPECT_TRUE(l.controllerOn());
        EXPECT_TRUE(l.c->character->isGrounded());
        EXPECT_NEAR(l.position().y, 4.08f, 0.05f);
        EXPECT_NEAR(l.position().z, shortTop ? 3.7f : 3.5f, 0.1f);
        EXPECT_FALSE(l.shown("ClimbButton"));
        EXPECT_TRUE(l.shown("CrouchButton"));

        // Walking on off the landing switches the ladder's volume off.
        EXPECT_TRUE(l.w.find("LadderVolume"));
        l.input(0, 1);
        l.w.runSeconds(0.5);
        EXPECT_FALSE(l.w.find("LadderVolume"));
        EXPECT_FALSE(l.ladder.NotSeeAndNotClimb);
    }
}

TEST(PlayerclimbLadder, SteppingOutOfTheVolumeStillFacingTheRungsKeepsTheClimbButtonTillHeLooksAway) {
    Ladder l;
    l.settle();
    l.walkUp();
    ASSERT_TRUE(l.shown("ClimbButton"));
    l.input(1, 0);
    l.w.runSeconds(0.4);
    l.input(0, 0);
    l.w.runFrames(2);
    ASSERT_FALSE(l.ladder.playerclimbing);
    ASSERT_TRUE(l.ladder.seeLadder);
    EXPECT_TRUE(l.shown("ClimbButton"));
    EXPECT_FALSE(l.shown("CrouchButton"));
    l.turn(-90);
    l.w.runFrames(1);
    EXPECT_FALSE(l.shown("ClimbButton"));
    EXPECT_TRUE(l.shown("CrouchButton"));
    EXPECT_FALSE(l.ladder.NotSeeAndNotClimb);
}

// Out of the volume in front of a plain post, the ray renews nothing: leaving clears the verdict.
// He leaves from high up the ladder, long out of the bottom zone.
TEST(PlayerclimbLadder, LeavingTheVolumeForgetsTheRungs) {
    Ladder l{LadderCase{.extra = box("Post", "Untagged", "[5, 3.5, 1.5]", "[1, 7, 1]")}};
    l.settle();
    l.walkUp();
    l.pressClimb();
    l.w.runSeconds(1.2);
    ASSERT_TRUE(l.ladder.seeLadder);
    ASSERT_GT(l.position().y, 3.2f);
    l.w.find("Player")->transform().setPosition(engine::Vec3(5, l.position().y, 0.3f));
    l.w.runFrames(3);
    EXPECT_FALSE(l.ladder.playerclimbing);
    EXPECT_FALSE(l.ladder.seeLadder);
    EXPECT_FALSE(l.shown("ClimbButton"));
    EXPECT_TRUE(l.shown("CrouchButton"));
    EXPECT_TRUE(l.controllerOn());
}

TEST(PlayerclimbLadder, TheBottomZoneAlonePutsHimOnTheLadder) {
    Ladder l;
    engine::destroy(*l.w.find("LadderVolume")->get<climbLadder>());
    l.settle();
    l.walkUp();
    EXPECT_TRUE(l.ladder.playerclimbing);
    EXPECT_TRUE(l.shown("ClimbButton"));
}

TEST(PlayerclimbLadder, TheBottomZoneSwitchesTheVolumeBackOn) {
    Ladder l;
    l.w.find("LadderVolume")->setActive(false);
    l.settle();
    l.walkUp();
    EXPECT_TRUE(l.w.find("LadderVolume"));
    EXPECT_TRUE(l.ladder.playerclimbing);
}

TEST(PlayerclimbLadder, SpeedsAtZeroOrBelowAreLoggedOnceAndThePlayerStays) {
    struct Case {
        const char* field;
        const char* fields;
        bool atTop;
    };
    for (const Case& k : {Case{"climbingSpeed", R"(, "climbingSpeed": 0)", false},
                          Case{"climbingSpeed", R"(, "climbingSpeed": -2)", false},
                          Case{"walkOffLadderSpeed", R"(, "walkOffLadderSpeed": 0)", true}}) {
        SCOPED_TRACE(k.fields);
        Ladder l{
            LadderCase{.ladderFields = std::string(k.fields) + R"(, "climbSound": "@Player/ClimbSound")"}};
        l.quiet = false;
        l.settle();
        l.walkUp();
        if (k.atTop) {
            l.pressClimb();
            for (int i = 0; i < 300 && l.ladder.seeLadder; ++i) l.w.runFrames(1);
        } else {
            l.pressClimb();
        }
        const engine::Vec3 from = l.position();
        l.w.runSeconds(1.0);
        const engine::Vec3 to = l.position();
        EXPECT_NEAR(to.y, from.y, 1e-4f);
        EXPECT_NEAR(to.z, from.z, 1e-4f);
        EXPECT_TRUE(std::isfinite(to.y) && std::isfinite(to.z));
        int lines = 0;
        for (const auto& line : l.w.logs()) {
            EXPECT_NE(line.find(std::string("PlayerclimbLadder.") + k.field), std::string::npos) << line;
            ++lines;
        }
        EXPECT_EQ(lines, 1);
    }
}

TEST(PlayerclimbLadder, AnUnsetClimbingSoundIsLoggedAndTheClimbGoesOn) {
    Ladder l{LadderCase{.ladderFields = ""}};
    l.quiet = false;
    l.settle();
    l.walkUp();
    l.pressClimb();
    const float from = l.position().y;
    l.w.runSeconds(0.5);
    EXPECT_GT(l.position().y, from + 0.9f);
    EXPECT_FALSE(l.controllerOn());
    ASSERT_EQ(l.w.logs().size(), 1u);
    EXPECT_NE(l.w.logs()[0].find("climbSound"), std::string::npos) << l.w.logs()[0];
}
