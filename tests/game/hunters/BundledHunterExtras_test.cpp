// The small things round the hunters as the bundled game scene wires them: the attic planks, the
// shed door the hunters break open, the helicopter pad, the moat's bank, the chaser's yard, the
// sleeper knocked out on his sofa and the generator's running sound.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/input/InputScript.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/days/StartNewDay.h"
#include "game/house/generatorController.h"
#include "game/hunters/AIfollow.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/carHitHexina.h"
#include "game/items/skruvplatta.h"
#include "game/shared/SettingsKeys.h"
#include "support/Bundled.h"
#include "support/Fixture.h"

namespace {

// The game scene without its day flow: nothing moves but what a test lets go.
struct Extras : fixture::World {
    // The two options are set before the load, so whatever reads them as the scene starts finds
    // the test's values. ASSERT_* cannot be used in a constructor, so a failed load is only kept
    // in `loaded`, and each test asserts that before it touches the scene.
    explicit Extras(int difficulty = 0, int hunters = 0) {
        engine.settings().setInt(game::keys::kDifficulty, difficulty);
        engine.settings().setInt(game::keys::kHunters, hunters);
        loaded = fixture::loadBundled(*this, "Scene");
        if (loaded) find("GameController")->get<StartNewDay>()->setEnabled(false);
        // The scene's start stands the player and the hunters at their start points.
        runSeconds(0.2);
    }
    // Returns the position by value, so one taken before an object moves or is destroyed stays
    // good. The full-path lookup also reaches objects that are switched off, such as a hunter the
    // helicopter has put down; `find` passes those over.
    engine::Vec3 where(const std::string& path) const {
        return fixture::byFullPath(*this, path)->transform().position();
    }
    // He is set down at the spot, not walked there. The 0.3 s that follow give the zone he now
    // stands in the frames it needs to notice him, so a test can check the effect right after the
    // call.
    void playerAt(const engine::Vec3& p) {
        find("Player")->transform().setPosition(p);
        runSeconds(0.3);
    }
    // A hunter without her brain walks from `from` to `to`.
    void hunterWalks(const char* path, const engine::Vec3& from, const engine::Vec3& to, double seconds) {
        auto hunter = fixture::byFullPath(*this, path);
        // With the brain left on, it could send the agent elsewhere and the walk would no longer
        // be the test's.
        hunter->get<game::HunterBlackboard>()->setEnabled(false);
        auto agent = hunter->get<engine::NavMeshAgent>();
        agent->warp(from);
        runSeconds(0.2);
        // At 2 m/s the time given must cover the distance with some to spare: the 3 m of
        // hunterWalksTo take 1.5 s of its 2.5 s, which leaves room for speeding up and for small
        // detours.
        agent->speed = 2.0f;
        agent->stoppingDistance = 0.1f;
        agent->setDestination(to);
        runSeconds(seconds);
    }
    // ... or to `p` from 3 m west of it.
    void hunterWalksTo(const char* path, const engine::Vec3& p) {
        hunterWalks(path, p - engine::Vec3(3, 0, 0), p, 2.5);
    }
    void shootFrom(const engine::Vec3& from, const engine::Vec3& target) {
        // The stone gets only a place and a heading here; its flight comes from the template.
        // `from` and `target` must differ, since a zero vector gives no direction to look along.
        // The half second lets it fly and strike before the caller checks.
        engine::instantiate(engine::Ref<engine::GameObject>(engine.templateObject("StoneShoot")), from,
                            engine::math::lookRotation(target - from));
        runSeconds(0.5);
    }
    // A running total: the trace keeps its earlier entries, so a later check in the same world
    // counts the earlier sounds as well.
    int sounds(const char* clip) const { return static_cast<int>(engine.trace().of("sound", clip).size()); }
    bool loaded = false;
};

}  // namespace

TEST(BundledHunterExtras, TheOldWomanUnderTheAtticPlanksDropsThemOnceAndTheOldManDoesNot) {
    {
        // His walk has a world of its own, gone at the end of the block, so hers starts with the
        // planks still hanging.
        Extras w;
        ASSERT_TRUE(w.loaded);
        w.hunterWalks("GranpaParent/Granpa", w.where("hexinaNav4"), w.where("hexinaNav3"), 4.0);
        EXPECT_TRUE(w.find("AtticPlankTrip")) << "only she trips them";
        EXPECT_TRUE(w.find("PlankaVind")->get<engine::Rigidbody>()->isKinematic);
    }
    Extras w;
    ASSERT_TRUE(w.loaded);
    // Read before she walks, while the plank still hangs; it is the measure for all three planks
    // below.
    const float hung = w.where("PlankaVind").y;
    // On her way from her fourth waypoint to her third.
    w.hunterWalks("HexinaParent/Hexina", w.where("hexinaNav4"), w.where("hexinaNav3"), 4.0);
    EXPECT_FALSE(w.find("AtticPlankTrip")) << "the trip goes with its first use";
    // Exactly three, for three planks: a second drop that sounded again would fail here too.
    EXPECT_EQ(w.sounds("plankFall"), 3);
    w.runSeconds(1.5);
    for (const char* name : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) {
        auto plank = w.find(name);
        EXPECT_FALSE(plank->get<engine::Rigidbody>()->isKinematic) << name;
        EXPECT_EQ(plank->tag, "plankawalk") << name;
        EXPECT_LT(plank->transform().position().y, hung - 1.5f) << name << " lies on the floor";
        // Clear of the line she walks between her third and fourth waypoints.
        EXPECT_GT(plank->transform().position().x, -16.0f) << name;
    }
    fixture::expectNoLogs(w);
}

TEST(BundledHunterExtras, TheShedDoorOpensForHerAlwaysAndForHimOnlyWhileTheTeddyIsTaken) {
    struct Case {
        const char* hunter;
        bool teddy;
        bool opens;
    };
    const Case cases[] = {{"HexinaParent/Hexina", false, true},
                          {"GranpaParent/Granpa", false, false},
                          {"GranpaParent/Granpa", true, true}};
    for (const auto& c : cases) {
        Extras w;
        ASSERT_TRUE(w.loaded);
        // The flag sits on her component even in the cases where he is the one who walks.
        w.find("Hexina")->get<EnemyAIHexina>()->playerHaveTeddy = c.teddy;
        // Up to the old man's seventh waypoint, where the zone lies before the door.
        w.hunterWalksTo(c.hunter, w.where("granpaNav7"));
        auto door = w.find("TeddyShedDoor");
        EXPECT_EQ(door->tag, c.opens ? "innerdooropen" : "innerdoorlocked")
            << c.hunter << " teddy " << c.teddy;
        // 0.5 is the cosine of 60 degrees: the door counts as swung once its forward has turned
        // more than 60 degrees away from +z. Tag and swing are checked apart, so a door that is
        // only retagged, or only moved, fails.
        EXPECT_EQ(door->transform().forward().z < 0.5f, c.opens) << c.hunter << " the door swings";
        fixture::expectNoLogs(w);
    }
}

TEST(BundledHunterExtras, ThePadSwitchsButtonBringsTheHelicopterDownOnTheHuntersInTheGame) {
    struct Case {
        int difficulty, hunters;
        bool herDown, himDown;
    };
    // With hunters at 0 the front takes both, at 1 only her, at 2 only him. Difficulty 4 spares
    // both, although hunters is 0 there.
    const Case cases[] = {{0, 0, true, true}, {1, 1, true, false}, {2, 2, false, true}, {4, 0, false, false}};
    for (const auto& c : cases) {
        Extras w(c.difficulty, c.hunters);
        ASSERT_TRUE(w.loaded);
        auto button = fixture::byFullPath(w, "HeliPadCanvas/HeliCallButton");
        // The button is hidden until the switch is in view, so he has to stand and look before the
        // script can press it.
        fixture::standAndLook(w, 24.5f, -8.5f, w.where("HeliPadSwitch"));
        ASSERT_TRUE(button->activeSelf()) << "the switch in view shows its button";
        ASSERT_FALSE(engine::startInputScript(w.engine, "0 press HeliPadCanvas/HeliCallButton\n"));
        // Checked 5.0 s and then 6.5 s after the press, which brackets the moment the front comes
        // down. Without the first check, hunters that vanished at once would pass.
        w.runSeconds(5.0);
        EXPECT_TRUE(fixture::byFullPath(w, "HexinaParent/Hexina")->activeSelf())
            << "not before the front is down";
        w.runSeconds(1.5);
        // Down means that the hunter's object is switched off and a ragdoll clone has been made,
        // so both are checked, for her and for him.
        EXPECT_EQ(!fixture::byFullPath(w, "HexinaParent/Hexina")->activeSelf(), c.herDown)
            << c.difficulty << "/" << c.hunters;
        EXPECT_EQ(!fixture::byFullPath(w, "GranpaParent/Granpa")->activeSelf(), c.himDown)
            << c.difficulty << "/" << c.hunters;
        auto ragdoll = w.find("HexinaRagdoll(Clone)");
        EXPECT_EQ(static_cast<bool>(ragdoll), c.herDown);
        if (ragdoll) {
            // Where she stood when the front came down.
            EXPECT_LT(engine::math::distance(ragdoll->transform().position(), w.where("HexinaParent/Hexina")),
                      0.5f);
        }
        EXPECT_EQ(static_cast<bool>(w.find("GranpaRagdollShoot(Clone)")), c.himDown);
        // Looking away over the pad, at nothing, takes the button down again.
        fixture::standAndLook(w, 24.5f, -8.5f, engine::Vec3(24.5f, 2.7f, -4.5f));
        EXPECT_FALSE(button->activeSelf());
        fixture::expectNoLogs(w);
    }
}

TEST(BundledHunterExtras, ThePadSendsTheGhostAwayLetsTheBatsOutOnceAndDropsTheLooseBumper) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    auto ghost = fixture::byFullPath(w, "DuskmaidParent/Duskmaid");
    ASSERT_TRUE(ghost->activeSelf());
    // Kept now because the circle is gone after its first use, and the spot is needed again for
    // the second visit.
    const engine::Vec3 circle = w.where("HeliPadCircle");
    w.playerAt(circle);
    EXPECT_FALSE(ghost->activeSelf());
    EXPECT_FALSE(w.find("HeliPadCircle")) << "it acts once";
    // The ghost is brought back and he steps 3 m off and on again, so that he enters the spot
    // anew. She stays, because nothing is left there to send her away.
    ghost->setActive(true);
    w.playerAt(circle + engine::Vec3(0, 0, 3));
    w.playerAt(circle);
    EXPECT_TRUE(ghost->activeSelf());

    w.playerAt(w.where("PadRoost"));
    EXPECT_TRUE(w.find("PadBats"));
    EXPECT_FALSE(w.find("PadRoost"));
    // playerAt has already run 0.3 s, so this looks at 4.8 s, just short of the swarm's 5 s, and
    // the next look comes at 5.3 s, just past them.
    w.runSeconds(4.5);
    EXPECT_TRUE(w.find("PadBats"));
    w.runSeconds(0.5);
    EXPECT_FALSE(w.find("PadBats")) << "the swarm is gone 5 s after it flew out";

    // The handle is taken while the bumper still hangs on the wreck. Once loose it has no parent,
    // so the path through CarWreck no longer leads to it, and the last lookup uses its bare name.
    auto bumper = w.find("CarWreck/LooseBumper");
    ASSERT_TRUE(bumper);
    w.playerAt(w.where("CarWreck/LooseBumper") + engine::Vec3(0, 0.8f, 0.5f));
    EXPECT_FALSE(bumper->get<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(bumper->transform().parent(), nullptr);
    w.runSeconds(30.0);
    EXPECT_FALSE(w.find("LooseBumper")) << "it lies 30 s";
    fixture::expectNoLogs(w);
}

TEST(BundledHunterExtras, TheWreckWatchesTheOldWomanAndItsBrokenDoorIsClearedAway) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(1.0);
    EXPECT_EQ(w.find("RearBumper")->get<carHitHexina>()->Hexina, w.find("HexinaParent"));
    EXPECT_TRUE(w.find("BrokenCarDoor"));
    // With the 0.2 s of the set-up, the door is seen at 1.2 s and must be gone by 20.7 s.
    w.runSeconds(19.5);
    EXPECT_FALSE(w.find("BrokenCarDoor"));
    fixture::expectNoLogs(w);
}

TEST(BundledHunterExtras, ThePadBeaconReportsAnythingButAClosedDoorBeforeIt) {
    struct Case {
        const char* tag;
        bool reports;
    };
    // The last two cases put the same plank in the same place and differ only in its tag, so the
    // tag alone decides the report. The first case moves nothing and shows that the beacon is
    // quiet with its view clear.
    for (const Case c : {Case{nullptr, false}, Case{"innerdoorclosed", false}, Case{"Untagged", true}}) {
        Extras w;
        ASSERT_TRUE(w.loaded);
        w.runSeconds(0.5);
        if (c.tag) {
            // A plank of the attic stands in as something before it.
            auto plank = w.find("PlankaVind");
            plank->tag = c.tag;
            plank->transform().setPosition(w.where("PadBeacon") + engine::Vec3(1.5f, 0, 0));
            w.runSeconds(0.2);
        }
        EXPECT_EQ(w.logged("There is something in front of the object!"), c.reports)
            << (c.tag ? c.tag : "nothing");
    }
}

TEST(BundledHunterExtras, StonesTakeOutTheFuseBoxScrewsAndThePanelDrops) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    auto panel = w.find("PadFuseBoxPanel");
    w.shootFrom(w.where("PadFuseBoxPanel/Screw1") - engine::Vec3(2.5f, 0, 0),
                w.where("PadFuseBoxPanel/Screw1"));
    EXPECT_TRUE(panel->get<skruvplatta>()->skruv1);
    EXPECT_FALSE(panel->get<skruvplatta>()->skruv2);
    // With the half second in shootFrom this is 2.0 s on one screw, longer than the 1.7 s allowed
    // after the second, so a panel that one screw could not hold would have dropped by now.
    w.runSeconds(1.5);
    EXPECT_TRUE(panel->get<engine::Rigidbody>()->isKinematic) << "one screw still holds it";
    w.shootFrom(w.where("PadFuseBoxPanel/Screw2") - engine::Vec3(2.5f, 0, 0),
                w.where("PadFuseBoxPanel/Screw2"));
    w.runSeconds(1.2);
    EXPECT_FALSE(panel->get<engine::Rigidbody>()->isKinematic);
    // The screws were the panel's children; none is left on it.
    EXPECT_EQ(panel->transform().childCount(), 0);
    fixture::expectNoLogs(w);
}

// The east bank wakes the monster; its rising rig, its second model, steps as it comes up.
TEST(BundledHunterExtras, TheMoatsEastBankWakesTheMonsterAndItsRisingRigSteps) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    auto monster = w.find("MoatMonster")->get<MoatMonsterControls>();
    EXPECT_FALSE(monster->huntPlayer);
    w.playerAt(w.where("MoatBankTrigger") + engine::Vec3(0, 0.4f, 0));
    // Two flags in turn: huntPlayer is set as soon as he is on the bank, huntingPlayer only once
    // the monster has risen, hence the wait between them.
    EXPECT_TRUE(monster->huntPlayer);
    w.runSeconds(1.8);
    EXPECT_TRUE(monster->huntingPlayer) << "it never rose";
    int steps = 0;
    // Matched by the object that made the sound, not by clip name, so steps from other figures do
    // not count.
    for (const auto& e : w.engine.trace().events())
        if (e.kind == "sound" && e.detail == "MoatMonster/MonsterRise") ++steps;
    EXPECT_EQ(steps, 2) << "a step at each of the rise's two events";
    EXPECT_EQ(w.engine.trace().of("capture").size(), 0u) << "seized from the bank";
    fixture::expectNoLogs(w);
}

TEST(BundledHunterExtras, TheChasersCornerSendsItBackAndItsOldDoorCarvesWhileOpen) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    auto chaser = w.find("Chaser");
    // Its own following is stopped, so that only the corner can account for the move to the
    // teleport point.
    chaser->get<AIfollow>()->setEnabled(false);
    chaser->transform().setPosition(w.where("ChaserCornerTrigger") - engine::Vec3(0, 1, 0));
    w.runSeconds(0.3);
    EXPECT_LT(engine::math::distance(chaser->transform().position(), w.where("ChaserTeleportPoint1")), 0.5f);

    auto stop = w.find("ChaserOldDoor/DoorStop")->get<engine::NavMeshObstacle>();
    w.runSeconds(0.2);
    EXPECT_FALSE(stop->carving);
    // The clip is played directly, with nobody at the door: the obstacle has to follow the door's
    // own movement.
    w.find("ChaserOldDoor")->get<engine::Animation>()->play("InnerdoorOpen");
    w.runSeconds(0.2);
    EXPECT_TRUE(stop->carving) << "the open door's sweep is cut out of the nav mesh";
    fixture::expectNoLogs(w);
}

TEST(BundledHunterExtras, TheGhostsFigureStrikesInSlowMotion) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    w.runSeconds(0.2);
    auto anim = w.find("DuskmaidAttackFigure")->get<engine::Animation>();
    EXPECT_TRUE(anim->isPlaying("Attack"));
    // At a tenth of the speed a one-second clip lasts ten seconds.
    EXPECT_FLOAT_EQ(anim->state("Attack").speed, 0.1f);
    fixture::expectNoLogs(w);
}

TEST(BundledHunterExtras, AStoneOnTheSleepersHeadLeavesHisRagdollOnTheSofaAndTheDifficultysMessage) {
    struct Case {
        int difficulty;
        const char* message;  // nullptr: none
    };
    const Case cases[] = {{0, "GranpaCanvas/GranpaGoneEasyShotText"},
                          {3, "GranpaCanvas/GranpaGoneExtremeShotText"},
                          {4, nullptr}};
    for (const auto& c : cases) {
        Extras w(c.difficulty);
        ASSERT_TRUE(w.loaded);
        auto sleeper = fixture::byFullPath(w, "GranpaParent/SleepingGranpa");
        sleeper->setActive(true);
        // Set by hand, since the day flow that could put him to sleep is off.
        w.find("Granpa")->get<EnemyAIGrandpa>()->granpaSleeping = true;
        w.runSeconds(0.2);
        const engine::Vec3 head = w.where("GranpaParent/SleepingGranpa/granpaHeadSleep");
        // Fired straight down from 2.5 m above, so that the head is the first part of him in its
        // way.
        w.shootFrom(head + engine::Vec3(0, 2.5f, 0), head);
        EXPECT_TRUE(w.find("Granpa")->get<EnemyAIGrandpa>()->hitByGun);
        EXPECT_FALSE(sleeper->activeSelf()) << "the ragdoll takes his place";
        auto ragdoll = w.find("GranpaRagdollShoot(Clone)");
        ASSERT_TRUE(ragdoll) << c.difficulty;
        EXPECT_LT(engine::math::distance(ragdoll->transform().position(), sleeper->transform().position()),
                  0.5f);
        // Both texts are checked in each case, so the wrong message fails as well as a missing
        // one. The null test comes first because a std::string must not be built from nullptr.
        for (const char* text :
             {"GranpaCanvas/GranpaGoneEasyShotText", "GranpaCanvas/GranpaGoneExtremeShotText"})
            EXPECT_EQ(fixture::byFullPath(w, text)->activeSelf(), c.message && std::string(c.message) == text)
                << c.difficulty;
        fixture::expectNoLogs(w);
    }
}

TEST(BundledHunterExtras, TheGeneratorCatchesAndItsRunningSoundFollows) {
    Extras w;
    ASSERT_TRUE(w.loaded);
    auto generator = w.find("GameController")->get<generatorController>();
    // The first try, without the cable, must leave nothing behind that would start it later: the
    // totals below still come to one catch and one run.
    generator->startGenerator();
    w.runSeconds(0.5);
    EXPECT_EQ(w.sounds("generatorCatch"), 0) << "without the cable it does not start";
    generator->cableOK = true;
    generator->startGenerator();
    // The catch sounds first and the running sound takes over later: at 1.2 s only the catch is
    // heard, at 3.2 s the run as well.
    w.runSeconds(1.2);
    EXPECT_EQ(w.sounds("generatorCatch"), 1);
    EXPECT_EQ(w.sounds("generatorRun"), 0);
    w.runSeconds(2.0);
    EXPECT_EQ(w.sounds("generatorRun"), 1);
    fixture::expectNoLogs(w);
}

TEST(BundledHunterExtras, TheOldManTakesUpTheShotgunLyingOnHisWayButNotInPractice) {
    for (const int difficulty : {0, 4}) {
        SCOPED_TRACE(difficulty);
        Extras w(difficulty);
        ASSERT_TRUE(w.loaded);
        // Multiplying by (1, 0, 1) keeps x and z and sets the height to 0, so (4, 0.3, 7) would
        // become (4, 0, 7), a point at floor height for the agent.
        const engine::Vec3 gun = w.where("ShotgunOnFloor") * engine::Vec3(1, 0, 1);
        // From 3 m before the gun to 1.5 m past it, so that he crosses it and does not stop short:
        // 4.5 m at 2 m/s take 2.25 of the 3 s.
        w.hunterWalks("GranpaParent/Granpa", gun - engine::Vec3(3, 0, 0), gun + engine::Vec3(1.5f, 0, 0),
                      3.0);
        EXPECT_EQ(w.find("ShotgunOnFloor").operator bool(), difficulty == 4);
        // The gun in his hands shows in both runs, so only the one on the floor tells them apart.
        EXPECT_TRUE(fixture::byFullPath(w, "GranpaParent/Granpa/GranpaShotgun")->activeSelf());
        fixture::expectNoLogs(w);
    }
}
