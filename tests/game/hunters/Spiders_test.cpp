// The nest spider's triggers, bite, hatch and meals, and the wandering spider's headings, jump and
// reset floor.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CreatureScene.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/shootSpiderButton.h"
#include "game/hunters/spiderControl.h"
#include "game/hunters/spiderControll.h"

namespace {

using namespace creatures_test;
using engine::Vec3;

// These are scene objects without the enclosing list, to be joined to others with commas. The
// trigger boxes are 2 wide and stand 10 apart along z = -20, so a body moved into one touches no
// other. The spider that carries the controller has no collider of its own here, which is why the
// tests send a separate body with its tag through the triggers.
const char* kNest = R"(
  { "name": "Nest", "position": [0, 0, 10] }, { "name": "Start", "position": [0, 0, 10] },
  { "name": "AfterBite", "position": [0, 0, 5] }, { "name": "Backoff", "position": [0, 0, 3] },
  { "name": "Plate", "position": [5, 0, 5] }, { "name": "Meat" },
  { "name": "HexinaParent", "children": [ { "name": "Hexina", "components": [ { "type": "EnemyAIHexina", "enabled": false } ] } ] },
  { "name": "Spider", "tag": "Spider", "position": [0, 0, 10], "components": [
      { "type": "spiderControll", "spiderSpeed": 2, "damping": 2, "spider2AnimHolder": "@Spider/Model#Animator",
        "spiderParent": "@Spider", "spiderStartPosition": "@Start", "spiderPlayerPosition": "@AfterBite",
        "spiderNestPosition": "@Nest", "spiderNotHuntPosition": "@Backoff", "PlayerPos": "@Player",
        "FoodPlate": "@Plate", "Hexina": "@HexinaParent", "foodCollider": "@Spider/Food",
        "playerCollider": "@Spider/Bite", "spiderTrigger2": "@Large", "inactivateSpider": "@Spider/Model",
        "inactivateSpiderTrigger": "@StartTrigger", "leavetrigger": "@Leave", "meatOnPlate": "@Meat",
        "soundEffectHolder": "@Spider/Sounds", "playerHukaKnapp": "@Crouch", "playerHukaKnappParent": "@Crouch" } ],
    "children": [
      { "name": "Model", "components": [ { "type": "Animator", "states": ["idle", "Walk", "attack", "die"] } ] },
      { "name": "Food" }, { "name": "Bite", "active": false },
      { "name": "Sounds", "components": [ { "type": "spiderSoundEffects" } ] } ] },
  { "name": "Crouch" },
  { "name": "StartTrigger", "position": [0, 0, -20], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "spiderHuntPlayer", "Spider": "@Spider", "largeTrigger": "@Large", "startTrigger": "@StartTrigger" } ] },
  { "name": "Large", "position": [10, 0, -20], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "spiderTrigger", "Spider": "@Spider", "spiderbackOfPoint": "@BackoffPoint" } ] },
  { "name": "Leave", "position": [20, 0, -20], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "playerLeaveSpider", "Spider": "@Spider", "spiderbackOfPoint": "@BackoffPoint" } ] },
  { "name": "BackoffPoint", "position": [30, 0, -20], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "SpiderBackoff", "Spider": "@Spider" } ] },
  { "name": "Home", "position": [40, 0, -20], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "resetSpider", "Spider": "@Spider", "SpiderTrigger1": "@StartTrigger", "SpiderTrigger2": "@Large",
        "spiderbackOfPoint": "@BackoffPoint" } ] },
  { "name": "FoodTrigger", "position": [50, 0, -20], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "spiderFoodTrigger", "Spider": "@Spider" } ] },
  { "name": "Hatch", "position": [60, 0, -20], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
      { "type": "shootSpiderButton", "spider": "@Spider", "luckaAnim": "@Lucka", "spiderTrigger1": "@StartTrigger",
        "spiderTrigger2": "@Large", "leaveTrigger": "@Leave", "shootbutton": "@HatchButton", "foodPos": "@Plate",
        "spiderNestpos": "@Nest", "spiderStartpos": "@Start" } ] },
  { "name": "Lucka", "components": [
      { "type": "Animation", "playAutomatically": false, "clips": ["SpiderLuckaClose"] },
      { "type": "AudioSource", "playOnAwake": false } ] },
  { "name": "HatchButton" }
)";

// Three bodies wait at z = -40, stacked at heights 0, 5 and 10 so that they touch neither the
// triggers nor one another: the player, a body tagged as the spider, and an arrow. The triggers
// tell them apart by what enters, so a test picks the body to move.
struct NestWorld : fixture::World {
    NestWorld() {
        put("assets.json", R"({ "clips": { "SpiderLuckaClose": { "length": 0.5 } } })");
        load(sceneOf(std::string(mover("Player", "Player", 0, 0, -40)) + "," +
                     mover("Bug", "Spider", 0, 5, -40) + "," + mover("Arrow", "arrow", 0, 10, -40) + "," +
                     kNest));
        // One frame runs first so that the components have started before a test sets their flags
        // by hand.
        runFrames(1);
    }
    spiderControll& spider() { return *find("Spider")->get<spiderControll>(); }
    // Into the trigger and out again.
    void enter(const std::string& who, const std::string& trigger) {
        moveTo(*this, who, find(trigger)->transform().position());
    }
    // Whoever is named goes to the player's own waiting place at height 0, so this suits the
    // player; another body would end up on top of him if he is there too.
    void leave(const std::string& who) { moveTo(*this, who, {0, 0, -40}); }
};

// One row of the trigger table. The first function sets the spider's flags, the second moves a
// body, and the third reads the spider and the scene objects afterwards.
struct RowCase {
    const char* name;
    std::function<void(spiderControll&)> before;
    std::function<void(NestWorld&)> act;
    std::function<void(NestWorld&, spiderControll&)> check;
};

TEST(NestSpiderTriggers, EachTriggerActsOnItsOwnRow) {
    const RowCase cases[] = {
        {"the player widens the reach", [](spiderControll&) {},
         [](NestWorld& w) { w.enter("Player", "StartTrigger"); },
         [](NestWorld& w, spiderControll&) {
             EXPECT_TRUE(at(w, "Large").activeSelf());
             // The start trigger turns itself off when it fires. The bite test relies on this:
             // there, a start trigger that is still on is one that did not fire.
             EXPECT_FALSE(at(w, "StartTrigger").activeSelf());
         }},
        {"the hunting ground starts the hunt", [](spiderControll&) {},
         [](NestWorld& w) { w.enter("Player", "Large"); },
         [](NestWorld&, spiderControll& s) { EXPECT_TRUE(s.huntPlayer); }},
        {"leaving the hunting ground backs it off", [](spiderControll& s) { s.spiderInNest = false; },
         [](NestWorld& w) {
             // He has to go in first, as an exit needs an earlier entry. The entry also starts the
             // hunt, which leaving must then end. The nest flag is cleared beforehand because a
             // spider in its nest ignores his leaving, as the next row shows.
             w.enter("Player", "Large");
             w.leave("Player");
         },
         [](NestWorld& w, spiderControll& s) {
             EXPECT_FALSE(s.huntPlayer);
             EXPECT_TRUE(s.spiderResetNow);
             EXPECT_TRUE(at(w, "BackoffPoint").activeSelf());
         }},
        {"leaving while it sits in the nest changes nothing", [](spiderControll&) {},
         [](NestWorld& w) {
             w.enter("Player", "Large");
             // The entry has just started a hunt, so the flags are put back by hand to those of a
             // spider at rest. The exit then meets a spider in its nest and must not send it
             // backing off.
             w.spider().huntPlayer = false;
             w.spider().spiderInNest = true;
             w.leave("Player");
         },
         [](NestWorld&, spiderControll& s) { EXPECT_FALSE(s.spiderResetNow); }},
        {"the leave trigger backs it off", [](spiderControll& s) { s.spiderInNest = false; },
         [](NestWorld& w) { w.enter("Player", "Leave"); },
         [](NestWorld&, spiderControll& s) { EXPECT_TRUE(s.spiderResetNow); }},
        {"the back-off point holds it", [](spiderControll& s) { s.spiderResetNow = true; },
         [](NestWorld& w) { w.enter("Bug", "BackoffPoint"); },
         [](NestWorld& w, spiderControll& s) {
             EXPECT_FALSE(s.spiderResetNow);
             EXPECT_TRUE(s.spiderBackoff);
             // The point goes off once it has been reached, and leaving the hunting ground turns
             // it on again, so each retreat has its own use of it.
             EXPECT_FALSE(at(w, "BackoffPoint").activeSelf());
         }},
        {"home again",
         [](spiderControll& s) {
             s.spiderInNest = false;
             s.spiderRunToNest = true;
         },
         [](NestWorld& w) { w.enter("Bug", "Home"); },
         [](NestWorld& w, spiderControll& s) {
             EXPECT_TRUE(s.spiderInNest);
             EXPECT_FALSE(s.spiderRunToNest);
             // Coming home swaps the two player triggers back: the small one on and the large one
             // off, the reverse of what the first row leaves. The next hunt therefore has to begin
             // at the start trigger again.
             EXPECT_TRUE(at(w, "StartTrigger").activeSelf());
             EXPECT_FALSE(at(w, "Large").activeSelf());
         }},
        {"the plate starts the meal", [](spiderControll& s) { s.foodTime = true; },
         [](NestWorld& w) { w.enter("Bug", "FoodTrigger"); },
         [](NestWorld&, spiderControll& s) {
             // Arriving uses up the food flag and starts the meal. The next row sets the same flag
             // and sends the player instead, so only the kind of body differs between the two.
             EXPECT_FALSE(s.foodTime);
             EXPECT_TRUE(s.spiderStartEat);
         }},
        {"the player is not the spider", [](spiderControll& s) { s.foodTime = true; },
         [](NestWorld& w) { w.enter("Player", "FoodTrigger"); },
         [](NestWorld&, spiderControll& s) { EXPECT_FALSE(s.spiderStartEat); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a fresh world, because triggers switch themselves off and the spider
        // keeps its flags, so one row would otherwise change the outcome of the next.
        NestWorld w;
        c.before(w.spider());
        c.act(w);
        c.check(w, w.spider());
    }
}

// The bite is started by a direct call, with a hunt already on, to show that it ends the hunt.
// Both player triggers are then tried during the bite and again after it; the second try must
// work, so the block has to lift by itself.
TEST(NestSpider, ABiteBlocksEveryTriggerForEightSeconds) {
    NestWorld w;
    auto& s = w.spider();
    s.huntPlayer = true;
    s.playerDead();
    EXPECT_TRUE(s.SpiderBitePlayer);
    EXPECT_FALSE(s.huntPlayer);
    EXPECT_TRUE(w.find("Hexina")->get<EnemyAIHexina>()->playerGetCaught);
    w.enter("Player", "Large");
    EXPECT_FALSE(s.huntPlayer) << "no hunt during a bite";
    w.leave("Player");
    w.enter("Player", "StartTrigger");
    EXPECT_TRUE(at(w, "StartTrigger").activeSelf());
    w.leave("Player");
    w.runSeconds(1);
    // The spider stood at z = 10, so 5 means it has been brought to the point set for after a
    // bite.
    EXPECT_NEAR(w.find("Spider")->transform().position().z, 5.0f, 1e-3f) << "at the player point";
    w.runSeconds(6.6);  // 7.8 s since the bite, with the moves
    EXPECT_TRUE(s.SpiderBitePlayer) << "still biting at 7.8 s";
    // The four moves above take about 0.2 s, which with 1 and 6.6 makes 7.8 s. Another 0.3 s gives
    // 8.1 s, just past the eight.
    w.runSeconds(0.3);
    EXPECT_FALSE(s.SpiderBitePlayer);
    EXPECT_TRUE(s.spiderInNest);
    EXPECT_NEAR(w.find("Spider")->transform().position().z, 10.0f, 1e-3f) << "back at the start";
    w.enter("Player", "StartTrigger");
    w.enter("Player", "Large");
    EXPECT_TRUE(s.huntPlayer);
}

// What closing the hatch does depends on where the spider is. In the nest, it is switched off
// together with the nest. Outside, it loses its home and hunts the player at once.
TEST(NestSpider, TheHatchShutsItInOrShutsItOutOnce) {
    {
        NestWorld w;
        w.enter("Arrow", "Hatch");
        EXPECT_FALSE(at(w, "Spider").activeSelf()) << "shut in for good";
        EXPECT_FALSE(at(w, "Nest").activeSelf());
        EXPECT_TRUE(w.find("Lucka")->get<engine::Animation>()->isPlaying("SpiderLuckaClose"));
    }
    // An arrow in the trigger and a direct call to the closing method must have the same effect,
    // apart from the leave trigger checked below. The nest flag is cleared first, or the closing
    // would shut the spider in.
    for (bool byArrow : {true, false}) {
        NestWorld w;
        auto& s = w.spider();
        s.spiderInNest = false;
        if (byArrow)
            w.enter("Arrow", "Hatch");
        else
            w.find("Hatch")->get<shootSpiderButton>()->closeSpiderlucka();
        EXPECT_TRUE(s.huntPlayer);
        // The nest stood at (0, 0, 10) and the start point at z = 10, so these values show that
        // closing moves both points and the spider can't return to its old place.
        const Vec3 nest = w.find("Nest")->transform().localPosition();
        EXPECT_NEAR(nest.x, 20.28f, 1e-3f);
        EXPECT_NEAR(nest.y, 91.04f, 1e-3f);
        EXPECT_NEAR(w.find("Start")->transform().localPosition().z, -9.64f, 1e-3f);
        // The one difference between the two ways: an arrow turns the leave trigger off, while the
        // direct call leaves it on.
        EXPECT_EQ(at(w, "Leave").activeSelf(), !byArrow);
        EXPECT_FALSE(at(w, "Large").activeSelf());
        // The hunt is cleared by hand so that a second closing, if it still acted, would show by
        // setting it again.
        s.huntPlayer = false;
        w.find("Hatch")->get<shootSpiderButton>()->closeSpiderlucka();
        EXPECT_FALSE(s.huntPlayer) << "the hatch works once";
    }
}

TEST(NestSpider, ASecondMealEndsAtOnce) {
    NestWorld w;
    auto& s = w.spider();
    // The meal is started by its flag alone, with no trip to the plate. It lasts ten seconds,
    // bracketed by the checks at 9.9 s and 10.1 s, and its end sends the spider back to the nest.
    s.spiderStartEat = true;
    w.runSeconds(9.9);
    EXPECT_TRUE(s.spiderStartEat);
    w.runSeconds(0.2);
    EXPECT_FALSE(s.spiderStartEat);
    EXPECT_TRUE(s.spiderRunToNest);
    s.spiderStartEat = true;
    // A single frame is enough, since the second meal begins with the time of the first already
    // counted.
    w.runFrames(1);
    EXPECT_FALSE(s.spiderStartEat) << "the eating time was never reset";
}

// Three empty children serve as wall probes, turned 0, 90 and -90 degrees so that each faces its
// own side of the body. The wall's near face is at z = 2.9 and the pit lies at x = 10, both away
// from the spider's start, so the first frames meet neither. The reset point is in the opposite
// corner from the pit, which makes a reset easy to tell from an ordinary walk.
struct WanderWorld : fixture::World {
    WanderWorld() {
        load(sceneOf(floorAt("Ground", 0, 0, 40, 40) + R"(,
          { "name": "Reset", "position": [-5, 0.2, -5] },
          { "name": "Pit", "tag": "resetfloor", "position": [10, 0.1, 0], "components": [
              { "type": "BoxCollider", "isTrigger": true, "size": [1, 0.2, 1] } ] },
          { "name": "Wall", "position": [0, 0.5, 3], "components": [ { "type": "BoxCollider", "size": [20, 1, 0.2] } ] },
          { "name": "Spider", "position": [0, 0.1, 0], "components": [
              { "type": "BoxCollider", "size": [0.2, 0.1, 0.2] },
              { "type": "SphereCollider", "isTrigger": true, "radius": 0.2 },
              { "type": "Rigidbody", "freezeRotation": true },
              { "type": "spiderControl", "spider2AnimHolder": "@Spider/Model#Animator", "speed": 1,
                "checkWallsForward": "@Spider/F", "checkWallsRight": "@Spider/R", "checkWallsLeft": "@Spider/L",
                "sound": "@Spider/Walk", "sound2": "@Spider/Jump", "objectResetPos": "@Reset" } ],
            "children": [
              { "name": "Model", "components": [ { "type": "Animator", "states": ["run", "idle"] } ] },
              { "name": "F", "position": [0, 0, 0.15] },
              { "name": "R", "position": [0.15, 0, 0], "rotation": [0, 90, 0] },
              { "name": "L", "position": [-0.15, 0, 0], "rotation": [0, -90, 0] },
              { "name": "Walk", "active": false }, { "name": "Jump", "active": false } ] })"));
    }
    spiderControl& spider() { return *find("Spider")->get<spiderControl>(); }
    float yaw() { return find("Spider")->transform().eulerAngles().y; }
};

TEST(WanderingSpider, HeadingsAreFiveToEightyNineDegreesAndAxisHeadingsAfterAWallStop) {
    WanderWorld w;
    w.runFrames(1);
    // The scene gives no rotation, so a yaw of at least 5 shows that a heading was drawn at the
    // start.
    const float first = w.yaw();
    EXPECT_GE(first, 5.0f - 1e-3f);
    EXPECT_LE(first, 89.0f + 1e-3f);
    auto& s = w.spider();
    // Facing the wall and touching it.
    w.find("Spider")->transform().setPosition({0, 0.1f, 2.6f});
    // Yaw 0 points the forward probe along z, straight at the wall. Without this the spider would
    // keep its drawn heading and might not face it.
    w.find("Spider")->transform().setEulerAngles({0, 0, 0});
    w.runFrames(2);
    // The rest of the test is about the stop, so it ends here if there was none. During a stop the
    // next draw and the length of the wait are already set.
    ASSERT_TRUE(s.seWall);
    EXPECT_GE(s.rotateDegrees, 5.0f);
    EXPECT_LE(s.rotateDegrees, 89.0f);
    EXPECT_GE(s.waitTime, 2.0f);
    EXPECT_LE(s.waitTime, 7.0f);
    w.find("Spider")->transform().setPosition({0, 0.1f, 0});  // away from the wall while it waits
    // The longest wait is 7 s, so 480 frames, or 8 s, are enough for it to end; the loop leaves as
    // soon as it does.
    for (int f = 0; f < 60 * 8 && s.seWall; ++f) w.runFrames(1);
    ASSERT_FALSE(s.seWall);
    // After a wall stop the drawn number is multiplied by 90 instead of being used as degrees. A
    // draw of 7 gives 630, which is 270 after a full turn is taken off. The 720 added below keeps
    // the difference positive, because fmod keeps the sign of its first argument.
    const float heading = std::fmod(s.rotateDegrees * 90.0f, 360.0f);
    EXPECT_NEAR(std::fmod(w.yaw() - heading + 720.0f, 360.0f), 0.0f, 0.01f) << "one of the four axes";
    // The scene set the speed to 1, so 3 shows that the spider takes on a speed of its own when it
    // sets off again.
    EXPECT_EQ(s.speed, 3.0f);
}

TEST(WanderingSpider, StopsAddingUpToTwentySecondsMakeItJump) {
    WanderWorld w;
    w.runFrames(1);
    auto& s = w.spider();
    // The stop time adds up across stops. Starting from 19.9, the 0.2 s run below brings it to
    // 20.1, past the twenty that cause a jump. The stop is set by hand with no wall near, and its
    // wait of 7 s keeps it from ending in the usual way first.
    s.SeWalltimer = 19.9f;  // earlier stops
    s.seWall = true;
    s.waitTime = 7;
    w.runSeconds(0.2);
    // A total below 1 means the jump has started the count again; without a jump it would stand
    // above 20.
    EXPECT_LT(s.SeWalltimer, 1.0f) << "jumped";
    EXPECT_TRUE(at(w, "Spider/Jump").activeSelf());
    EXPECT_FALSE(s.seWall);
}

TEST(WanderingSpider, AResetFloorPutsItBackKeepingItsHeading) {
    WanderWorld w;
    w.runFrames(1);
    const float yaw = w.yaw();
    // With no speed of its own the spider doesn't walk off from the reset point, so the check can
    // ask for a place within 0.3 of it.
    w.spider().speed = 0;
    moveTo(w, "Spider", {10, 0.1f, 0}, 2);
    const Vec3 p = w.find("Spider")->transform().position();
    EXPECT_NEAR(p.x, -5.0f, 0.3f);
    EXPECT_NEAR(p.z, -5.0f, 0.3f);
    // Only the position is reset: the yaw must match the one read before the move, not that of the
    // reset point.
    EXPECT_NEAR(w.yaw(), yaw, 0.5f);
}

}  // namespace
