// The game-over scenes step by step on the bundled game's sets: what each scene hides, whom it poses
// where, what plays when, and the choice of the scene: the stored cycle, practice, a stored value
// outside the cycle, the test switch and the two game-over entries that wait 1.1 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/LookAtMotor.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/days/EndDay.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaughtUnderBed.h"
#include "game/days/playerDead.h"
#include "game/house/backgroundSound.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

using engine::Ref;
using engine::Vec3;

// These paths hold while the hunters stand under their own parents. The subway scene moves them
// under its train, and from then on they are looked up by name or by the new path.
constexpr const char* kHexina = "HexinaParent/Hexina";
constexpr const char* kGranpa = "GranpaParent/Granpa";
// The order is that of the stored cycle: 0 is the car, 1 the roof and 2 the subway. The cycle test
// reads its expected sets from here by index.
constexpr const char* kSets[] = {"GameOverSceneCarScene", "GameOverSceneRoofScene",
                                 "GameOverSceneSubwayScene"};
// Everything every scene hides: the controls and the hand.
constexpr const char* kControls[] = {"Canvas/JoystickParent",
                                     "Canvas/SwipeArea",
                                     "ItemCanvas/PickUpButton",
                                     "DoorCanvas/OpenDoorButton",
                                     "Hud/OptionButton",
                                     "Canvas/PlayerHukarSigButton",
                                     "ItemCanvas/ShootButtonHolder/ShootGunButtonHolder/ShotgunButton",
                                     "ItemCanvas/ShootButtonHolder/SlingshotButton",
                                     "ItemCanvas/LockpickImage",
                                     "HandHolder",
                                     "ItemLayouts"};

// Loads the bundled game's real scene and quiets whatever would interfere with a game-over scene.
// The tests then start a scene through `dead` and step scaled time to the moments they check.
struct GameOverWorld : fixture::World {
    explicit GameOverWorld(std::vector<std::pair<const char*, int>> settings = {}) {
        // The settings go in before the scene loads, so that its components find them from their
        // first frame on.
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = engine.loadSceneNow("Scene");
        loaded = !err;
        if (err) ADD_FAILURE() << err->message;
        // A constructor cannot return the failure, so `loaded` stays false and `dead` stays empty.
        // Each test asserts `loaded` before it touches the scene.
        if (!loaded) return;
        // The day flow stays out of it, as after the end of the fifth day.
        auto controller = find("GameController");
        controller->get<StartNewDay>()->setEnabled(false);
        runFrames(2);
        // Disabling the component comes first, then two frames for the scene to start up, and then
        // whatever routine it has running is stopped, so that no day begins in the middle of a
        // test.
        controller->get<StartNewDay>()->stopAllRoutines();
        // With their brains off, the hunters do not wander or chase by themselves while a test is
        // looking at where a scene puts them.
        for (const char* hunter : {kHexina, kGranpa}) brain(hunter).setEnabled(false);
        dead = controller->get<playerDead>();
    }
    bool loaded = false;
    Ref<playerDead> dead;

    // By full path, active or not.
    Ref<engine::GameObject> at(const std::string& path) const {
        // Compares whole paths because the bare names are not enough to tell where an object
        // hangs. The first match wins, and an unknown path gives an empty Ref.
        for (const auto& o : engine.objects())
            if (o->path() == path) return Ref<engine::GameObject>(o.get());
        return {};
    }
    // An object that does not exist counts as not shown, so the paths used in checks for hidden
    // things must be spelt exactly.
    bool shown(const std::string& path) const {
        auto o = at(path);
        return o && o->activeInHierarchy();
    }
    // The path must exist and carry the component, as the result is dereferenced unchecked; the
    // same holds for clips().
    game::HunterBlackboard& brain(const std::string& path) {
        return *at(path)->get<game::HunterBlackboard>();
    }
    engine::Animation& clips(const std::string& path) { return *at(path)->get<engine::Animation>(); }
    // Scaled seconds since `from`, stepping frames.
    void runScaled(double seconds) {
        // Follows the game clock and not the frame count, so at a time scale of 0.5 a second takes
        // twice as many frames. The small margin keeps a rounding error from costing an extra
        // frame. The time scale must be above zero, or the end would not come.
        const double end = engine.time().time() + seconds;
        while (engine.time().time() + 1e-6 < end) runFrames(1);
    }
    int stored() { return engine.settings().getInt(game::keys::kGameOverScene); }
    // Reads the point where it is now, so a point that moves with its set is compared at its
    // current place. The default tolerance leaves the hunters some play; a caller that expects
    // exact placing passes a smaller one.
    void expectAt(const Ref<engine::GameObject>& who, const std::string& point, float tolerance = 0.3f) {
        const Vec3 there = at(point)->transform().position();
        EXPECT_LT(engine::math::distance(who->transform().position(), there), tolerance)
            << who->name << " at " << point;
    }
    // Turns each logged line into a failure that carries its text, so a scene that misses an
    // object and reports it cannot pass quietly.
    void expectNoLogs() const {
        for (const auto& l : logs()) ADD_FAILURE() << l;
    }
};

struct OpeningCase {
    int stored;
    const char* set;
    const char* music;
    // True when the indoor ambience is to fade up and the outdoor one down; false means the
    // reverse.
    bool insideUp;
    const char* hexinaStand;
    const char* granpaStand;
};

class GameOverOpening : public testing::TestWithParam<OpeningCase> {};

TEST_P(GameOverOpening, HidesTheGameStopsTheHeadsAndPosesTheHuntersInTheSet) {
    const OpeningCase& c = GetParam();
    GameOverWorld w({{game::keys::kGameOverScene, c.stored}});
    ASSERT_TRUE(w.loaded);
    // Bodies under the names of the shot hunters' ragdolls, put here so that the posing step has
    // something to remove.
    w.engine.createObject("HexinaRagdollShoot(Clone)");
    w.engine.createObject("GranpaRagdollShoot(Clone)");
    // Heads following the player, as in a chase.
    for (const char* hunter : {kHexina, kGranpa})
        w.brain(hunter).boneController->get<engine::LookAtMotor>()->setEnabled(true);
    w.dead->randomGameOverScene();

    // The first step, at once.
    EXPECT_FALSE(w.shown("Player"));
    for (const char* control : kControls) EXPECT_FALSE(w.shown(control)) << control;
    EXPECT_FALSE(w.shown("InGameMusic"));
    EXPECT_TRUE(w.shown(c.music));
    EXPECT_TRUE(w.shown(c.set));
    EXPECT_TRUE(w.shown("DayCanvas/BlackScreen"));
    auto inside = w.at("AmbienceInside")->get<backgroundSound>();
    auto outside = w.at("AmbienceOutside")->get<backgroundSound>();
    // The four flags must agree. For the car insideUp is false, so the inside sound fades down and
    // the outside one up; the subway turns all four round.
    EXPECT_EQ(inside->fadeUp, c.insideUp);
    EXPECT_EQ(inside->fadeDown, !c.insideUp);
    EXPECT_EQ(outside->fadeUp, !c.insideUp);
    EXPECT_EQ(outside->fadeDown, c.insideUp);
    for (const char* hunter : {kHexina, kGranpa}) {
        // Both hunters are out of sight between the first step and the posing, which brings them
        // back at their stand points.
        EXPECT_FALSE(w.shown(hunter)) << hunter;
        EXPECT_TRUE(w.brain(hunter).PlayerEscaped && w.brain(hunter).PlayerDead) << hunter;
        EXPECT_FALSE(w.brain(hunter).boneController->get<engine::LookAtMotor>()->enabled()) << hunter;
    }

    // The posing, 0.2 s later: the hunters back, seen, at the set's stand points, the shot bodies gone.
    w.runScaled(0.25);
    // Looked up by name, because in the subway case they now hang under the train and their old
    // paths no longer match.
    auto hexina = w.find("Hexina");
    auto granpa = w.find("Granpa");
    ASSERT_TRUE(hexina && granpa);
    w.expectAt(hexina, c.hexinaStand);
    w.expectAt(granpa, c.granpaStand);
    EXPECT_TRUE(w.find("HexinaBones") && w.find("GranpaBones"));
    EXPECT_TRUE(w.find("HexinaSkin")->get<engine::Renderer>()->enabled());
    EXPECT_TRUE(w.find("GranpaSkin")->get<engine::Renderer>()->enabled());
    EXPECT_FALSE(w.find("HexinaRagdollShoot(Clone)"));
    EXPECT_FALSE(w.find("GranpaRagdollShoot(Clone)"));
    // About 1.25 s into the scene the black screen must have cleared completely, though its object
    // was switched on at the start.
    w.runScaled(1.0);
    EXPECT_FLOAT_EQ(w.at("DayCanvas/BlackScreen")->get<engine::Image>()->alpha(), 0.0f);
    w.expectNoLogs();
}

// Without a name generator the cases are numbered 0, 1 and 2, which here are also their stored
// values.
INSTANTIATE_TEST_SUITE_P(Bundled, GameOverOpening,
                         testing::Values(OpeningCase{0, "GameOverSceneCarScene", "GameOverMusicCar", false,
                                                     "GameOverSceneCarScene/HexinaStandPointCar",
                                                     "GameOverSceneCarScene/GranpaStandPointCar"},
                                         OpeningCase{1, "GameOverSceneRoofScene", "GameOverMusicRoof", false,
                                                     "GameOverSceneRoofScene/HexinaStandPointRoof",
                                                     "GameOverSceneRoofScene/GranpaStandPointRoof"},
                                         OpeningCase{2, "GameOverSceneSubwayScene", "GameOverMusicSubway",
                                                     true, "GameOverSceneSubwayScene/HexinaStandPointTrain",
                                                     "GameOverSceneSubwayScene/GranpaStandPointTrain"}));

TEST(GameOverCar, TheDynamiteFallsTheCarBlowsUpAndTheOldWomanIsThrown) {
    // No setting is given, so the stored value reads 0 and the car scene is chosen.
    GameOverWorld w;
    ASSERT_TRUE(w.loaded);
    w.dead->randomGameOverScene();
    // Taken by path while the dynamite still hangs on the car roof. The drop removes its parent
    // and so changes its path, but this Ref keeps pointing at it.
    const auto dynamite = w.at("GameOverSceneCarScene/GameOverCar/CarRoof/Dynamite");
    w.runScaled(0.25);
    EXPECT_TRUE(w.clips("HexinaParent/Hexina/HexinaModel").isPlaying("dropDynamite"));
    EXPECT_TRUE(w.clips("GranpaParent/Granpa/GranpaModel").isPlaying("LookInCar"));
    // The notes at the line ends give the scaled seconds since the scene began: 0.25 and 7.5 make
    // 7.75. A changed step shifts all the later ones.
    w.runScaled(7.5);  // 7.75
    EXPECT_TRUE(dynamite->activeInHierarchy());
    EXPECT_TRUE(dynamite->get<engine::Rigidbody>()->isKinematic);
    const float held = dynamite->transform().position().y;
    w.runScaled(5.1);  // 12.85
    // The drop has two parts: the dynamite leaves its parent, and its body stops being kinematic
    // so that gravity takes it. The height saved at 7.75 s then proves that it really fell.
    EXPECT_EQ(dynamite->transform().parent(), nullptr);
    EXPECT_FALSE(dynamite->get<engine::Rigidbody>()->isKinematic);
    w.runScaled(0.3);
    EXPECT_LT(dynamite->transform().position().y, held);
    w.runScaled(1.7);  // 14.85
    // Two animations run together: the one on the hunter himself and the one on the model below
    // him.
    EXPECT_TRUE(w.clips(kGranpa).isPlaying("WalkFromCar"));
    EXPECT_TRUE(w.clips("GranpaParent/Granpa/GranpaModel").isPlaying("walkExplosion"));
    w.runScaled(1.6);  // 16.45
    EXPECT_FALSE(w.shown("GameOverSceneCarScene/PlayerEyeCam"));
    EXPECT_TRUE(w.shown("GameOverSceneCarScene/CamOutsideCar"));
    EXPECT_FALSE(w.shown("GameOverSceneCarScene/GameOverCar/CarWindowBlood"));
    // Slow motion is on from here, so the next scaled second takes two seconds' worth of frames.
    EXPECT_EQ(w.engine.time().timeScale(), 0.5f);
    EXPECT_FALSE(w.shown("GameOverSceneCarScene/CarExplosion"));
    w.runScaled(1.0);  // 17.45
    EXPECT_TRUE(w.shown("GameOverSceneCarScene/CarExplosion"));
    EXPECT_FALSE(w.find("Hexina"));
    EXPECT_FALSE(dynamite->activeInHierarchy());
    // The living hunter is gone and a ragdoll has taken her place. The wider tolerance of 0.5
    // allows for the body already moving when it is measured.
    auto body = w.find("HexinaRagdoll(Clone)");
    ASSERT_TRUE(body);
    w.expectAt(body, "GameOverSceneCarScene/HexinaStandPointCar", 0.5f);
    w.expectNoLogs();
}

TEST(GameOverRoof, TheMonsterRisesBehindTheHuntersAndAttacksAfterTheShot) {
    GameOverWorld w({{game::keys::kGameOverScene, 1}});
    ASSERT_TRUE(w.loaded);
    w.dead->randomGameOverScene();
    EXPECT_FALSE(w.shown("MoatMonster"));
    w.runScaled(0.25);
    ASSERT_TRUE(w.shown("MoatMonster"));
    // The monster is set exactly on its points, hence the tolerance of a thousandth where the
    // hunters get 0.3.
    w.expectAt(w.at("MoatMonster"), "GameOverSceneRoofScene/MonsterStandPointRoof", 1e-3f);
    w.expectAt(w.at("MoatMonster/MonsterBody"), "GameOverSceneRoofScene/MonsterBodyStandPointRoof", 1e-3f);
    EXPECT_TRUE(w.clips("MoatMonster/MonsterBody/MonsterModel").isPlaying("idle"));
    EXPECT_FALSE(w.shown("MoatMonster/MonsterRoar"));
    w.runScaled(6.5);  // 6.75
    EXPECT_TRUE(w.shown("MoatMonster/MonsterRoar"));
    w.runScaled(4.6);  // 11.35
    EXPECT_TRUE(w.clips("GranpaParent/Granpa/GranpaModel").isPlaying("shootGun"));
    // Fixes the order: at 11.35 s the shot is under way and the attack has not begun; 2.38 s
    // later, at 13.73 s, it has.
    EXPECT_FALSE(w.clips("MoatMonster/MonsterBody/MonsterModel").isPlaying("attack"));
    w.runScaled(2.38);  // 13.73
    auto& monster = w.clips("MoatMonster/MonsterBody/MonsterModel");
    EXPECT_TRUE(monster.isPlaying("attack"));
    EXPECT_FLOAT_EQ(monster.state("attack").speed, 0.8f);
    w.expectNoLogs();
}

TEST(GameOverSubway, TheHuntersRideAwayOnTheTrainWithNothingOfTheirOwnRunning) {
    GameOverWorld w({{game::keys::kGameOverScene, 2}});
    ASSERT_TRUE(w.loaded);
    w.dead->randomGameOverScene();
    for (const char* hunter : {kHexina, kGranpa}) {
        EXPECT_FALSE(w.brain(hunter).enabled()) << hunter;
        // An enabled agent would steer the hunter itself and work against the train that is to
        // carry him.
        EXPECT_FALSE(w.at(hunter)->get<engine::NavMeshAgent>()->enabled()) << hunter;
    }
    EXPECT_FALSE(w.shown("SubwayNavCarve"));
    w.runScaled(0.25);
    auto hexina = w.find("Hexina");
    auto granpa = w.find("Granpa");
    ASSERT_TRUE(hexina && granpa);
    EXPECT_EQ(hexina->transform().parent()->gameObject().name, "GameOverTrain");
    EXPECT_EQ(granpa->transform().parent()->gameObject().name, "GameOverTrain");
    // Taken before the train leaves. The hunters move as its children, so the train's 80 units
    // along x must appear in her world position while z stays the same.
    const Vec3 start = hexina->transform().position();
    w.runScaled(6.5);  // 6.75
    EXPECT_TRUE(w.clips("GameOverSceneSubwayScene/GameOverTrain").isPlaying("TrainAway"));
    w.runScaled(8.4);  // 15.15
    EXPECT_NEAR(hexina->transform().position().x - start.x, 80.0f, 0.5f);
    EXPECT_NEAR(hexina->transform().position().z, start.z, 1e-3f);
    EXPECT_TRUE(w.clips("GameOverSceneSubwayScene/GameOverTrain/Granpa/GranpaModel").isPlaying("dancing"));
    w.expectNoLogs();
}

TEST(GameOverPractice, KeepsThePlayerAndTheHuntersHidesTheGhostAndTheControls) {
    // The stored 1 would choose the roof scene, so no set appearing and the 1 staying as it is
    // show that practice passes the cycle by.
    GameOverWorld w({{game::keys::kDifficulty, 4}, {game::keys::kGameOverScene, 1}});
    ASSERT_TRUE(w.loaded);
    w.dead->randomGameOverScene();
    EXPECT_TRUE(w.shown("Player"));
    EXPECT_FALSE(w.shown("DuskmaidParent/Duskmaid"));
    for (const char* control : kControls) EXPECT_FALSE(w.shown(control)) << control;
    // Well past the 0.2 s after which a normal scene poses its hunters, so a set that came late
    // would be caught. The screen is still fully black here.
    w.runScaled(1.8);
    for (const char* set : kSets) EXPECT_FALSE(w.shown(set)) << set;
    EXPECT_FALSE(w.brain(kHexina).PlayerDead);
    EXPECT_EQ(w.stored(), 1);
    EXPECT_FLOAT_EQ(w.at("DayCanvas/BlackScreen")->get<engine::Image>()->alpha(), 1.0f);
    w.expectNoLogs();
}

// A stored value the game never writes is read as the start of the cycle, reported once, and the
// cycle goes on from there.
TEST(GameOverChoice, AStoredValueOutsideTheCyclePlaysTheCarSceneAndIsReported) {
    // One past the last scene, one below the first, and one far outside.
    for (const int bad : {3, -1, 1000}) {
        GameOverWorld w({{game::keys::kGameOverScene, bad}});
        ASSERT_TRUE(w.loaded);
        w.dead->randomGameOverScene();
        EXPECT_TRUE(w.shown("GameOverSceneCarScene")) << bad;
        // The bad value counts as 0, so the next one stored is 1, just as after a regular car
        // scene.
        EXPECT_EQ(w.stored(), 1) << bad;
        const auto logs = w.logs();
        // An assertion and not an expectation, because the next line reads the first entry and
        // needs it to exist.
        ASSERT_EQ(logs.size(), 1u) << bad;
        EXPECT_NE(logs[0].find("GameOverSceneData " + std::to_string(bad)), std::string::npos) << logs[0];
    }
}

TEST(GameOverChoice, TheCycleRunsCarRoofSubwayAndBackToTheCar) {
    // One store across four games, as on a phone.
    int storedValue = 0;
    // Each world starts with fresh settings, so the value is carried over by hand: 0, 1, 2, back
    // to 0, and 1 after the fourth game.
    for (const char* expected : {kSets[0], kSets[1], kSets[2], kSets[0]}) {
        GameOverWorld w({{game::keys::kGameOverScene, storedValue}});
        ASSERT_TRUE(w.loaded);
        w.dead->randomGameOverScene();
        // Compares pointers, which works because the expected names are taken from kSets itself.
        for (const char* set : kSets) EXPECT_EQ(w.shown(set), set == expected) << set;
        storedValue = w.stored();
    }
    EXPECT_EQ(storedValue, 1);
}

TEST(GameOverChoice, TheTestSwitchPlaysTheSubwaySceneOnceAndLeavesTheCycle) {
    // The stored 1 stands for the roof, so the subway set appearing can come from the switch
    // alone.
    GameOverWorld w({{game::keys::kGameOverScene, 1}});
    ASSERT_TRUE(w.loaded);
    w.dead->testGameOverScene = true;
    w.runFrames(1);
    EXPECT_TRUE(w.shown("GameOverSceneSubwayScene"));
    EXPECT_FALSE(w.dead->testGameOverScene);
    EXPECT_TRUE(w.dead->testOK);
    EXPECT_EQ(w.stored(), 1);
    // Latched: a second request is left standing.
    w.dead->testGameOverScene = true;
    w.runFrames(1);
    EXPECT_TRUE(w.dead->testGameOverScene);
}

struct EntryCase {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It returns the routine, and the test starts it.
    engine::Routine (*gameOver)(GameOverWorld&);
};

class GameOverEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(GameOverEntries, StartTheSceneOnePointOneSecondsLater) {
    GameOverWorld w;
    ASSERT_TRUE(w.loaded);
    auto controller = w.find("GameController");
    // EndDay runs the routine in both cases, even when another component made it.
    controller->get<EndDay>()->startRoutine(GetParam().gameOver(w));
    // 1.05 s is just short of the 1.1 s wait and the next 0.1 s lead just past it. The stored
    // value must not move before the scene starts either.
    w.runScaled(1.05);
    EXPECT_FALSE(w.shown("GameOverSceneCarScene"));
    EXPECT_EQ(w.stored(), 0);
    w.runScaled(0.1);
    EXPECT_TRUE(w.shown("GameOverSceneCarScene"));
    EXPECT_EQ(w.stored(), 1);
    w.expectNoLogs();
}

INSTANTIATE_TEST_SUITE_P(
    Bundled, GameOverEntries,
    testing::Values(EntryCase{"EndOfDay",
                              [](GameOverWorld& w) {
                                  return w.find("GameController")->get<EndDay>()->GameOver();
                              }},
                    EntryCase{"UnderBed",
                              [](GameOverWorld& w) {
                                  return w.find("GameController")->get<playerCaughtUnderBed>()->GameOver();
                              }}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(BearTraps, OnlyTheTrapsThatSnappedOnThePlayerAreRemoved) {
    GameOverWorld w;
    ASSERT_TRUE(w.loaded);
    auto beds = w.find("GameController")->get<playerCaughtUnderBed>();
    // With no trap in the scene the call must simply leave the list empty.
    beds->beartrapDestroy();
    EXPECT_TRUE(beds->beartraps.empty());

    auto snapped1 = w.engine.createObject("BearTrap(Clone)");
    snapped1->tag = "BearTrapActivated";
    auto snapped2 = w.engine.createObject("BearTrap(Clone)");
    snapped2->tag = "BearTrapActivated";
    // All four share one name, so the tag alone decides: this one keeps the tag it was created
    // with, and the next carries that of a trap snapped on an item.
    auto lying = w.engine.createObject("BearTrap(Clone)");
    auto onItem = w.engine.createObject("BearTrap(Clone)");
    onItem->tag = "BearTrapActivatedItem";
    beds->beartrapDestroy();
    EXPECT_EQ(beds->beartraps.size(), 2u);
    // A frame passes before the Refs are tested. Those of the removed traps are then empty, while
    // the list's size was read straight after the call.
    w.runFrames(1);
    EXPECT_FALSE(snapped1);
    EXPECT_FALSE(snapped2);
    EXPECT_TRUE(lying);
    EXPECT_TRUE(onItem);
}

}  // namespace
