// The moat monster: it rises in place, hunts, seizes strictly within 7 m, gives up on gravel, is
// stunned by a hit; its animation events and the splash trigger.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/days/playerCaught.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/MonsterFootsteps.h"
#include "game/hunters/TriggerMonsterSplash.h"
#include "game/player/FPSControllerNEW.h"
#include "support/Fixture.h"

namespace {

// Takes the moat monster through sleep, rise, hunt, seizure, stun and retreat in a small built
// scene. A test sets flags on its controls, such as huntPlayer or hitByGun, advances time in
// slices of 0.02 s, and then reads back flags, agent speed, playing clips and which child objects
// are active. The monster measures its distance to a separate Target object and not to the
// player's body, so a test can set that distance exactly. The last two tests cover the animation
// events and the splash trigger in the same scene.
constexpr const char* kMoatMonsterAssets = R"({
  "clips": { "idle": { "length": 2, "wrap": "loop" }, "walk": { "length": 1, "wrap": "loop" },
             "hit": { "length": 1 }, "attack": { "length": 1.5 }, "startAnim": { "length": 1.7 },
             "endAnim": { "length": 2 }, "PlayerHukarSig": { "length": 0.3 }, "PlayerReserSig": { "length": 0.3 } },
  "sounds": { "step1": { "length": 0.3 }, "step2": { "length": 0.3 }, "splash": { "length": 1 },
              "attack": { "length": 1 } } })";

struct MonsterSetup {
    float nav1Z = 30;        // where it first measures to
    float huntingSpeed = 0;  // standing still unless a test wants it to wade
    // Whole JSON objects pasted in ahead of the player, so a text that is not empty must end in a
    // comma.
    std::string extra;
};

// Builds the scene around a monster at the origin. The floor box is 1 m high and centred at y =
// -0.5, which puts its surface at y = 0, and it reaches 40 m to each side, enough to hold the
// player at z = -30 and Nav1 at z = 30. The scripts of the player, the hunters and the music are
// disabled, so a flag that changes on them was changed by the monster's side.
std::string monsterScene(const MonsterSetup& s) {
    return R"({ "objects": [
  { "name": "Moat", "tag": "vallgrav", "static": true, "position": [0, -0.5, 0],
    "components": [ { "type": "BoxCollider", "size": [80, 1, 80] } ] },
  )" + s.extra +
           R"(
  { "name": "Player", "tag": "Player", "position": [0, 1.4, -30], "components": [
      { "type": "CharacterController", "height": 2, "radius": 0.4 },
      { "type": "Animation", "playAutomatically": false, "clips": ["PlayerHukarSig", "PlayerReserSig"] },
      { "type": "FPSControllerNEW", "enabled": false },
      { "type": "playerCaught", "enabled": false } ],
    "children": [ { "name": "Head" }, { "name": "Sounds", "components": [ { "type": "soundEffects", "stand": "step1" } ] } ] },
  { "name": "Target", "position": [0, 0, -30] },
  { "name": "Crouch", "components": [ { "type": "Image" }, { "type": "playerCrawl", "enabled": false, "player": "@Player", "button": "@Crouch#Image",
      "playerHead": "@Player/Head", "soundHolder": "@Player/Sounds" } ] },
  { "name": "Hexina", "components": [ { "type": "EnemyAIHexina", "enabled": false } ] },
  { "name": "Granpa", "components": [ { "type": "EnemyAIGrandpa", "enabled": false } ] },
  { "name": "HuntMusic", "components": [ { "type": "fadeUpDownHexinaHunt", "enabled": false } ] },
  { "name": "Nav1", "position": [0, 0, )" +
           std::to_string(s.nav1Z) + R"(] },
  { "name": "Monster", "components": [
      { "type": "NavMeshAgent", "speed": 0, "stoppingDistance": 1 },
      { "type": "SphereCollider", "isTrigger": true, "enabled": false, "radius": 1.5 },
      { "type": "MoatMonsterControls", "huntingSpeed": )" +
           std::to_string(s.huntingSpeed) + R"(, "speed": 3, "nav1": "@Nav1",
        "playerPos": "@Target", "player": "@Player", "animationHolder": "@Monster/Model",
        "StartanimationHolder": "@Monster/Rise", "playerHukaKnapp": "@Crouch", "playerHukaKnappParent": "@Crouch",
        "HexinaHuntMusicHolder": "@HuntMusic", "hexina": "@Hexina", "granpa": "@Granpa",
        "wakeUpSound": "@Monster/Wake", "walkingSound": "@Monster/Walking", "getHitSound": "@Monster/Hurt" } ],
    "children": [
      { "name": "Model", "components": [
          { "type": "Animation", "playAutomatically": false, "clips": ["idle", "walk", "hit", "attack"] },
          { "type": "AudioSource", "playOnAwake": false },
          { "type": "MonsterFootsteps", "footstepMonster": ["step1", "step2"], "waterSplashSound": "splash",
            "attackPlayerSound": "attack", "splashAttackSound": "splash", "player": "@Player" } ] },
      { "name": "Rise", "components": [ { "type": "Animation", "playAutomatically": false, "clips": ["startAnim", "endAnim"] } ] },
      { "name": "Wake", "active": false }, { "name": "Walking", "active": false }, { "name": "Hurt", "active": false } ] } ] })";
}

// Loads the scene and runs one frame before the test gets hold of the monster, so its scripts have
// started by the time the flags are set. The assets must be put before load, which refers to their
// clips. The helpers look objects up anew at each call and dereference the result unchecked.
struct MonsterWorld : fixture::World {
    explicit MonsterWorld(const MonsterSetup& s = {}) {
        put("assets.json", kMoatMonsterAssets);
        load(monsterScene(s));
        runFrames(1);
        monster = find("Monster")->get<MoatMonsterControls>();
    }
    engine::Ref<MoatMonsterControls> monster;
    engine::Animation& model() { return *find("Monster/Model")->get<engine::Animation>(); }
    engine::Animation& rise() { return *find("Monster/Rise")->get<engine::Animation>(); }
    engine::NavMeshAgent& agent() { return *find("Monster")->get<engine::NavMeshAgent>(); }
    // Tells whether an active object is found. For one that is switched off this is false, which
    // is why the tests read activeSelf through at() for the sound objects.
    bool shown(const char* path) { return find(path) != nullptr; }
    // By full path, active or not.
    engine::Ref<engine::GameObject> at(const std::string& path) const {
        for (const auto& o : engine.objects())
            if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    engine::Ref<playerCaught> watcher() { return find("Player")->get<playerCaught>(); }
    // Advances n fixed steps of 0.02 s, so 93 steps make 1.86 s.
    void steps(int n) { runSeconds(n * 0.02, 0.02f); }
    // The player's point, `metres` from the monster along z.
    void targetAt(float metres) {
        // Measured from where the monster stands at this moment. If it wades on afterwards the
        // distance changes, so the tests that use this keep the default hunting speed of 0.
        const auto at = find("Monster")->transform().position();
        find("Target")->transform().setPosition(at + engine::Vec3(0, 0, metres));
    }
};

}  // namespace

TEST(MoatMonster, RisesInPlaceThenWadesAtItsHuntingSpeed) {
    MonsterSetup s;
    s.huntingSpeed = 4;
    MonsterWorld w(s);
    const auto start = w.find("Monster")->transform().position();
    w.monster->huntPlayer = true;
    w.steps(1);
    EXPECT_TRUE(w.monster->huntingPlayer);
    EXPECT_EQ(w.find("Monster")->tag, "monster");
    EXPECT_TRUE(w.find("Monster")->get<engine::Collider>()->enabled());
    EXPECT_TRUE(w.rise().isPlaying("startAnim"));
    EXPECT_TRUE(w.at("Monster/Wake")->activeSelf());
    EXPECT_TRUE(w.at("Monster/Walking")->activeSelf());
    // With the first step this makes 1.62 s, just short of the 1.7 s rise, so the agent must still
    // be at speed 0 and the monster in its place.
    w.runSeconds(1.6, 0.02f);
    EXPECT_EQ(w.agent().speed, 0.0f);
    EXPECT_NEAR(engine::math::distance(w.find("Monster")->transform().position(), start), 0.0f, 0.05f);
    // Now 1.82 s have passed and the rise is over: the agent gets its hunting speed and the model
    // begins to walk.
    w.runSeconds(0.2, 0.02f);
    EXPECT_EQ(w.agent().speed, 4.0f);
    EXPECT_TRUE(w.model().isPlaying("walk"));
    EXPECT_EQ(w.model().state("walk").speed, 1.5f);
    w.runSeconds(2.0, 0.02f);
    // At 4 m/s, two seconds could cover up to 8 m. Asking for more than 1 m leaves room for the
    // agent to gather speed.
    EXPECT_GT(engine::math::distance(w.find("Monster")->transform().position(), start), 1.0f);
}

TEST(MoatMonster, SeizesOnlyStrictlyWithinSeven) {
    // The pair sits on either side of the limit, and exactly 7 m must not count. The hunting speed
    // is 0 here, so the distance does not shrink during the step.
    for (const float metres : {6.99f, 7.0f}) {
        SCOPED_TRACE(metres);
        MonsterWorld w;
        w.targetAt(metres);
        w.monster->huntPlayer = true;
        w.steps(1);
        EXPECT_EQ(w.monster->playerDead, metres < 7.0f);
        EXPECT_EQ(w.watcher()->monsterTakePlayer, metres < 7.0f);
        // Seizing and hunting exclude each other after this step: at 6.99 m the hunt has already
        // ended, at 7 m it goes on.
        EXPECT_EQ(w.monster->huntingPlayer, metres >= 7.0f);
    }
}

TEST(MoatMonster, MeasuresToThePlayerFromItsFirstStepNotToItsStartPoint) {
    MonsterSetup s;
    // At 2 m this is well inside the 7 m reach, while the player's point is at 30 m. Had the first
    // step still measured to the start point, the monster would have seized at once.
    s.nav1Z = 2;  // its start point lies within reach
    MonsterWorld w(s);
    w.targetAt(30);
    w.monster->huntPlayer = true;
    w.steps(1);
    EXPECT_FALSE(w.monster->playerDead);
    EXPECT_NEAR(w.monster->distanceTarget, 30.0f, 0.1f);
}

TEST(MoatMonster, TheSeizureHoldsStrikesAndSinks) {
    MonsterWorld w;
    w.targetAt(5);
    w.monster->huntPlayer = true;
    w.steps(1);
    auto controller = w.find("Player")->get<FPSControllerNEW>();
    // Both hunters are told in the same step as the seizure, before the player is held.
    EXPECT_TRUE(w.find("Hexina")->get<EnemyAIHexina>()->monsterGetPlayer);
    EXPECT_TRUE(w.find("Granpa")->get<EnemyAIGrandpa>()->monsterGetPlayer);
    EXPECT_FALSE(w.shown("Crouch"));
    EXPECT_FALSE(controller->playerCaught);
    // The hold comes after a delay of about half a second: at 0.47 s the player is still free, at
    // 0.57 s caught.
    w.runSeconds(0.45, 0.02f);
    EXPECT_FALSE(controller->playerCaught);
    w.runSeconds(0.1, 0.02f);
    EXPECT_TRUE(controller->playerCaught);
    EXPECT_TRUE(controller->tempGravity);
    EXPECT_TRUE(w.model().isPlaying("attack"));
    EXPECT_EQ(w.model().state("attack").speed, 0.7f);
    EXPECT_TRUE(w.at("Monster/Walking")->activeSelf());
    // The walking sound outlasts the start of the strike; it is on at 0.57 s and off by 1.57 s,
    // while the sinking has not begun yet.
    w.runSeconds(1.0, 0.02f);
    EXPECT_FALSE(w.at("Monster/Walking")->activeSelf());
    EXPECT_FALSE(w.rise().isPlaying("endAnim"));
    w.runSeconds(4.0, 0.02f);
    EXPECT_TRUE(w.rise().isPlaying("endAnim"));
    // Cleared again after the seizure, although the monster stays in its seized state.
    EXPECT_FALSE(w.monster->havePlayedWakeupSound);
    // Once a day: it stays seized, and a hit now waits for the day's reset.
    w.monster->hitByGun = true;
    // Ten steps would be ample for a hit to be taken up, as a hunting monster does so in one. Here
    // the flag stays set and no hit animation starts.
    w.steps(10);
    EXPECT_TRUE(w.monster->playerDead);
    EXPECT_TRUE(w.monster->hitByGun);
    EXPECT_FALSE(w.monster->animPlayed);
}

TEST(MoatMonster, GivesUpBeforeTheRiseEnds) {
    MonsterSetup s;
    s.huntingSpeed = 4;
    MonsterWorld w(s);
    w.monster->huntPlayer = true;
    w.steps(1);
    // The hunt is called off after a single step, while the rise is still playing.
    w.monster->huntPlayer = false;
    w.steps(1);
    EXPECT_FALSE(w.monster->huntingPlayer);
    EXPECT_FALSE(w.monster->havePlayedWakeupSound);
    EXPECT_FALSE(w.at("Monster/Walking")->activeSelf());
    // A speed of -1 runs the rise backwards, so the monster sinks again from where it had got to.
    EXPECT_EQ(w.rise().state("startAnim").speed, -1.0f);
    // Long enough for the 1.7 s of the rise to pass, so a start of wading left pending from the
    // first step would show up here.
    w.runSeconds(2.0, 0.02f);
    EXPECT_EQ(w.agent().speed, 0.0f) << "the rise's end finds it no longer hunting";
    EXPECT_FALSE(w.model().isPlaying("walk"));
}

TEST(MoatMonster, AHitStunsItForJustOverOnePointNineSeconds) {
    MonsterSetup s;
    s.huntingSpeed = 4;
    MonsterWorld w(s);
    w.monster->hitByGun = true;  // taken while asleep: it waits
    w.steps(5);
    EXPECT_TRUE(w.monster->hitByGun);
    EXPECT_FALSE(w.monster->animPlayed);
    w.monster->huntPlayer = true;
    w.steps(1);
    EXPECT_TRUE(w.monster->animPlayed) << "handled from its first hunting step";
    // Lets both the stun and the rise run out, so the second hit meets a monster that is plainly
    // hunting. The two ASSERT lines stop the test if that is not so.
    w.runSeconds(2.0, 0.02f);
    ASSERT_FALSE(w.monster->hitByGun);
    ASSERT_EQ(w.agent().speed, 4.0f);
    w.monster->hitByGun = true;
    w.steps(1);
    // One step's worth of time is already counted, so the hit is taken up in the same step in
    // which it is first seen.
    EXPECT_EQ(w.monster->hitByGunTimer, 0.02f);
    EXPECT_TRUE(w.monster->animPlayed);
    EXPECT_TRUE(w.model().isPlaying("hit"));
    EXPECT_EQ(w.agent().speed, 0.0f);
    EXPECT_TRUE(w.at("Monster/Hurt")->activeSelf());
    w.steps(93);  // 1.88 s in all: not yet past it
    EXPECT_TRUE(w.monster->hitByGun);
    // That makes 97 steps, or 1.94 s. The counts of 94 and 97 keep clear of 95, where the sum of
    // 0.02 s slices may fall on either side of 1.9 because of rounding.
    w.steps(3);
    EXPECT_FALSE(w.monster->hitByGun);
    // The timer has to return to zero, or the next stun would be cut short.
    EXPECT_EQ(w.monster->hitByGunTimer, 0.0f);
    EXPECT_EQ(w.agent().speed, 4.0f);
    EXPECT_TRUE(w.model().isPlaying("walk"));
}

TEST(MoatMonster, AGameOverSceneSwitchesItsAgentOff) {
    MonsterWorld w;
    // Both flags are set before the same step, and the game over wins: the hunt does not start at
    // all.
    w.monster->GameOverScenePlay = true;
    w.monster->huntPlayer = true;
    w.steps(1);
    EXPECT_FALSE(w.agent().enabled());
    EXPECT_FALSE(w.monster->huntingPlayer);
}

TEST(MonsterFootsteps, StepsSplashesAndTheStrikeEvent) {
    MonsterWorld w;
    auto feet = w.find("Monster/Model")->get<MonsterFootsteps>();
    for (int i = 0; i < 6; ++i) feet->step();
    feet->attackSound();
    w.runFrames(1);
    const auto oneShots = w.engine.trace().of("sound");
    size_t steps = 0;
    // Adds 1 for either step clip, so the total holds whichever of the two a step happens to play.
    for (const auto& e : oneShots) steps += e.name == "step1" || e.name == "step2";
    EXPECT_EQ(steps, 6u);
    EXPECT_EQ(w.engine.trace().of("sound", "attack").size(), 1u);
    // The same clip is given for both splash fields, so this one count covers the six steps and
    // the strike together.
    EXPECT_EQ(w.engine.trace().of("sound", "splash").size(), 1u);
    // This event reaches the player's watcher directly; the monster itself has seized nobody in
    // this test.
    feet->attackPlayer();
    EXPECT_TRUE(w.watcher()->monsterTakePlayer);
}

TEST(TriggerMonsterSplash, SurfacesTheMonsterOnceAScene) {
    MonsterSetup s;
    // The box spans z from -11 to -9. The player starts at z = -30, so nothing is set off until
    // the test moves him in.
    s.extra = R"({ "name": "Splash", "position": [0, 1, -10], "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [4, 3, 2] },
        { "type": "TriggerMonsterSplash", "monster": "@Monster", "monsterAnim": "@Monster/Model",
          "monsterSplashSound": "@SplashSound", "MonsterPosition": "@Surface" } ] },
      { "name": "Surface", "position": [3, 0, 3] },
      { "name": "SplashSound", "active": false },)";
    MonsterWorld w(s);
    auto player = w.find("Player");
    player->transform().setPosition({0, 1.4f, -10});
    w.steps(2);
    EXPECT_TRUE(w.find("Splash")->get<TriggerMonsterSplash>()->monsterSplash);
    EXPECT_NEAR(w.find("Monster")->transform().position().x, 3.0f, 0.05f);
    EXPECT_TRUE(w.shown("SplashSound"));
    EXPECT_TRUE(w.model().isPlaying("idle"));
    // Out and in again: it stays where it is.
    w.find("Monster")->transform().setPosition({-5, 0, 0});
    // The player has to leave and be seen outside for two steps; otherwise the move back would not
    // be a new entry.
    player->transform().setPosition({0, 1.4f, -30});
    w.steps(2);
    player->transform().setPosition({0, 1.4f, -10});
    w.steps(2);
    EXPECT_NEAR(w.find("Monster")->transform().position().x, -5.0f, 0.05f);
}
