// The old woman's hearing: she walks to the newest noise marker at follow speed, searches 8 s at
// her own marker, goes back to her rounds and, in a normal game, drops a bear trap 10 s later.
#include <gtest/gtest.h>

#include "HunterScene.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/HexinaSounds.h"
#include "game/shared/Noise.h"

using hunters_test::HexinaWorld;
using hunters_test::HunterSetup;
using hunters_test::noErrors;

namespace {

// She finds markers by object name, so these strings must match exactly, "(Clone)" included. A
// replaced marker carries "Old" after the same name.
constexpr const char* kOwn = "TempNavObjects(Clone)";
constexpr const char* kHexinaHearingShared = "HexinaGranpaHearObj(Clone)";

// What a maker at `spot` does: the alert, then the handover of its marker.
engine::Ref<engine::GameObject> makeNoise(HexinaWorld& w, const engine::Vec3& spot, bool shared = false,
                                          const game::NoiseAlert& alert = game::kFullAlert) {
    // A throwaway object that lends its transform to the handover. It is destroyed before
    // returning, so what the tests hold on to is the marker and not this spot.
    auto at = w.engine.createObject("NoiseSpot");
    at->transform().setPosition(spot);
    // Alert and handover both happen between two frames, so her next update finds the flag and the
    // marker together.
    game::alertHunter(game::findHexinaRoot(), alert);
    // The shared marker goes through the sweeping handover, her own through the renaming one,
    // which leaves a previous marker in the world under its "Old" name.
    const game::Handover h =
        shared
            ? game::sweepHandover(
                  engine::Ref<engine::GameObject>(w.engine.templateObject("HexinaGranpaHearObj")),
                  at->transform())
            : game::renameHandover(engine::Ref<engine::GameObject>(w.engine.templateObject("TempNavObjects")),
                                   kOwn, at->transform(), game::OnlyOld::ClearAndPlace);
    engine::destroy(at);
    return h.marker;
}

engine::Animation& model(HexinaWorld& w) {
    return *w.find("HexinaModel")->get<engine::Animation>();
}

// A leaf tagged `tag` across her way, 1.5 m ahead of her door ray, for her door stage to find.
engine::Ref<engine::GameObject> doorAhead(HexinaWorld& w, const char* tag) {
    const engine::Transform& ray = w.find("DoorRay")->transform();
    auto door = w.engine.createObject("Door");
    door->tag = tag;
    door->transform().setPosition(ray.position() + 1.5f * ray.forward());
    // Turned like the ray, the leaf has its thin 0.1 m axis along it and shows her its 2 by 2 m
    // face.
    door->transform().setRotation(ray.rotation());
    door->add<engine::BoxCollider>()->size = {2, 2, 0.1f};
    door->add<engine::Animation>();
    return door;
}

// Adds up both clips because either may be drawn for a line. The trace covers the whole life of
// the world, so the tests compare with a total and not with what was added since the last check.
int voiceLines(const HexinaWorld& w) {
    return static_cast<int>(w.engine.trace().of("sound", "talk1").size() +
                            w.engine.trace().of("sound", "talk2").size());
}

struct TrapCase {
    const char* what;
    std::vector<std::pair<const char*, int>> settings;
    const char* trap;  // nullptr: none is dropped
};

TEST(HexinaHearing, SheWalksToTheMarkerSearchesEightSecondsAndDropsATrapTenSecondsLater) {
    const TrapCase cases[] = {
        {"a normal game", {}, "BearTrap(Clone)"},
        {"nightmare mode", {{"NightMareOnOff", 1}}, "BearTrapNightmare(Clone)"},
        {"practice", {{"DifficultyData", 4}}, nullptr},
        {"only the old man plays", {{"hexinagrampsboth", 2}}, nullptr},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh world, so no trap, sound or timer carries over from the one
        // before.
        HexinaWorld w({}, c.settings);
        auto& her = w.her();
        w.runFrames(2, 0.02f);
        auto marker = makeNoise(w, engine::Vec3(6, 0, -6));
        w.runFrames(1, 0.02f);
        EXPECT_EQ(her.target, marker) << c.what;
        EXPECT_FLOAT_EQ(w.agent().speed, her.hexinasFollowSpeed) << c.what;
        EXPECT_FLOAT_EQ(model(w).state("Walk").speed, her.hexinasAnimFollowSpeed) << c.what;
        ASSERT_TRUE(w.runUntil([&] { return her.HexinaMoving; }, 1)) << c.what;
        EXPECT_FLOAT_EQ(w.agent().speed, her.hexinasFollowSpeed) << c.what;

        // Arrived at her own marker, she stands and looks around.
        ASSERT_TRUE(w.runUntil([&] { return her.startTimerSearch; }, 20)) << c.what;
        EXPECT_TRUE(her.HexinaSearching) << c.what;
        EXPECT_LT(engine::math::distance(w.hunter->transform().position(), marker->transform().position()),
                  2.5f)
            << c.what;
        // Her position is taken once the search has begun, then compared after a second: less than
        // 5 cm of drift counts as standing.
        const auto standing = w.hunter->transform().position();
        w.runSeconds(1.0);
        EXPECT_LT(engine::math::distance(w.hunter->transform().position(), standing), 0.05f) << c.what;
        EXPECT_TRUE(model(w).isPlaying("Look")) << c.what;
        EXPECT_EQ(voiceLines(w), 0) << c.what;

        // 8 s in all, then her rounds again and a line of hers.
        w.runSeconds(6.9);
        EXPECT_TRUE(her.startTimerSearch) << c.what;
        ASSERT_TRUE(w.runUntil([&] { return !her.startTimerSearch; }, 0.2)) << c.what;
        EXPECT_FALSE(her.HexinaSearching) << c.what;
        EXPECT_FALSE(her.hexinaHearObject) << c.what;
        // The expected waypoint is worked out from the number she holds after the draw, so the
        // check doesn't depend on which number came up.
        EXPECT_EQ(her.target, her.waypoint(game::lotteryWaypoint(her.number, 16))) << c.what;
        EXPECT_EQ(voiceLines(w), 1) << c.what;

        // 10 s later she stops; 1 s more and the trap lies at her trap point; 4 s more and she walks on.
        w.runSeconds(9.9);
        EXPECT_FALSE(her.droppingBeartrap) << c.what;
        w.runSeconds(0.3);
        EXPECT_EQ(her.droppingBeartrap, c.trap != nullptr) << c.what;
        w.runSeconds(1.0);
        if (c.trap) {
            auto trap = w.find(c.trap);
            ASSERT_TRUE(trap) << c.what;
            EXPECT_LT(engine::math::distance(trap->transform().position(),
                                             w.find("BearTrapSP")->transform().position()),
                      0.5f)
                << c.what;
            EXPECT_EQ(w.agent().speed, 0.0f) << c.what;
        }
        // These two matter in the cases without a trap, where neither kind may lie in the world;
        // with a trap expected they hold by themselves.
        EXPECT_FALSE(w.find("BearTrap(Clone)") && !c.trap) << c.what;
        EXPECT_FALSE(w.find("BearTrapNightmare(Clone)") && !c.trap) << c.what;
        w.runSeconds(4.0);
        EXPECT_FALSE(her.droppingBeartrap) << c.what;
        EXPECT_FLOAT_EQ(w.agent().speed, her.walkSpeed) << c.what;
        EXPECT_TRUE(noErrors(w)) << c.what;
    }
}

TEST(HexinaHearing, TheSharedMarkerWinsAndArrivingThereIsNoSearch) {
    HexinaWorld w;
    auto& her = w.her();
    w.runFrames(2, 0.02f);
    makeNoise(w, engine::Vec3(-6, 0, -6));
    auto shared = makeNoise(w, engine::Vec3(6, 0, -6), /*shared=*/true);
    w.runFrames(1, 0.02f);
    EXPECT_EQ(her.target, shared);
    ASSERT_TRUE(w.runUntil(
        [&] {
            return engine::math::distance(w.hunter->transform().position(), shared->transform().position()) <
                   2.0f;
        },
        15));
    // Longer than a whole search of 8 s. One begun on arrival could be over by now with its flag
    // down again, but it would have left a voice line, so the flag and the line count are checked
    // together.
    w.runSeconds(12);
    EXPECT_FALSE(her.startTimerSearch);
    EXPECT_EQ(voiceLines(w), 0);
}

struct HexinaHearingMarkerCase {
    const char* what;
    std::vector<const char*> present;
    const char* target;  // "" keeps the destination
};

TEST(HexinaHearing, SheTakesTheNewestMarkerOrWaypointNineWhenOnlyAnOldOneIsLeft) {
    // The rows fix a ranking among the names. Her own old marker gives way to a current one, hers
    // or the shared one, but the shared old marker outranks even her own current one and sends her
    // to waypoint nine.
    const HexinaHearingMarkerCase cases[] = {
        {"her own", {kOwn}, kOwn},
        {"her own while it is being replaced", {"TempNavObjects(Clone)Old", kOwn}, kOwn},
        {"only her old one", {"TempNavObjects(Clone)Old"}, "hexinaNav9"},
        {"only the shared old one", {"HexinaGranpaHearObj(Clone)Old"}, "hexinaNav9"},
        {"her own and the shared old one", {kOwn, "HexinaGranpaHearObj(Clone)Old"}, "hexinaNav9"},
        {"her old one and the shared one",
         {"TempNavObjects(Clone)Old", kHexinaHearingShared},
         kHexinaHearingShared},
        {"none", {}, ""},
    };
    for (const auto& c : cases) {
        HunterSetup setup;
        // Without walking speed she can't reach a waypoint during the first frames and choose
        // another, which keeps the destination noted below meaningful.
        setup.walkSpeed = 0;
        HexinaWorld w(setup);
        auto& her = w.her();
        w.runFrames(2, 0.02f);
        const auto before = her.target;
        // Bare objects are enough here, without any handover, because the rows differ just in
        // which names exist when she looks.
        for (const char* name : c.present) w.engine.createObject(name);
        game::alertHunter(game::findHexinaRoot(), game::kFullAlert);
        w.runFrames(1, 0.02f);
        if (*c.target)
            EXPECT_EQ(w.targetName(), c.target) << c.what;
        else
            EXPECT_EQ(her.target, before) << c.what;
        // She keeps reading the names on her way.
        EXPECT_TRUE(her.hexinaHearObject) << c.what;
    }
}

TEST(HexinaHearing, NoMarkerTakesHerWhileSheSeesOrFollowsThePlayer) {
    // The flags are tried one at a time, each in its own world, so each has to hold the marker off
    // by itself.
    for (auto flag : {&EnemyAIHexina::seePlayer, &EnemyAIHexina::hexinaIsFollow}) {
        HexinaWorld w;
        auto& her = w.her();
        w.runFrames(2, 0.02f);
        // Raised before the noise, so that she is already chasing in the first frame in which the
        // marker could be taken.
        her.*flag = true;
        makeNoise(w, engine::Vec3(6, 0, -6));
        w.runFrames(2, 0.02f);
        // The chase keeps the player as her goal.
        EXPECT_EQ(her.target, her.player);
        // Taking a noise raises this latch, as the safe timer test shows. Finding it down means
        // the marker was not taken even for one frame.
        EXPECT_FALSE(her.resetSafeTimer);
    }
}

TEST(HexinaHearing, TheSafeTimerIsZeroedOncePerAlertAndTheLatchFreeAlertDoesNotRearmIt) {
    HunterSetup setup;
    setup.walkSpeed = 0;
    HexinaWorld w(setup);
    auto& her = w.her();
    w.runFrames(2, 0.02f);
    // With both speeds at zero she can't arrive at a marker, so no search begins and the timer is
    // touched by the alerts and its own counting alone.
    her.hexinasFollowSpeed = 0;
    her.safeTimer = 20;
    makeNoise(w, engine::Vec3(6, 0, -6));
    w.runFrames(1, 0.02f);
    EXPECT_EQ(her.safeTimer, 0.0f);
    EXPECT_TRUE(her.resetSafeTimer);
    // The latch is up now, so the next frame must leave the timer alone: it counts on from 20 to
    // about 20.02. Were it zeroed on each frame of the walk, it would stay at 0.
    her.safeTimer = 20;
    w.runFrames(1, 0.02f);
    EXPECT_GT(her.safeTimer, 20.0f);
    // This alert leaves the latch as it is, so she hears a new noise and the timer still runs on
    // past 20.
    makeNoise(w, engine::Vec3(5, 0, -6), false, game::kAlertKeepingLatch);
    w.runFrames(1, 0.02f);
    EXPECT_GT(her.safeTimer, 20.0f);
    // A full alert lowers the latch again, and the next frame zeroes the timer a second time.
    makeNoise(w, engine::Vec3(4, 0, -6));
    w.runFrames(1, 0.02f);
    EXPECT_EQ(her.safeTimer, 0.0f);
}

TEST(HexinaHearing, WalkingToANoiseEndsATrapStandAndTheLockedDoorRespiteButNotADoorsSpeed) {
    HexinaWorld w;
    auto& her = w.her();
    w.runFrames(2, 0.02f);
    // Both states are set by hand and nothing else in the test clears them, so finding them down
    // after one frame shows the walk to the noise did it.
    her.droppingBeartrap = true;
    her.stopSeeLockedDoor = true;
    // A closed door in front of her stands her still; the noise keeps that speed.
    doorAhead(w, "innerdoorclosed");
    makeNoise(w, engine::Vec3(6, 0, -6));
    w.runFrames(1, 0.02f);
    // The door has to be noticed first, or the speed check below would say nothing about a door
    // outranking a noise. Without the door she would be at follow speed by now.
    ASSERT_TRUE(her.hexinaSeeDoor);
    EXPECT_FALSE(her.droppingBeartrap);
    EXPECT_FALSE(her.stopSeeLockedDoor);
    EXPECT_EQ(w.agent().speed, 0.0f);
}

TEST(HexinaHearing, ANewNoiseDuringASearchEndsItWithoutItsEndingAndSendsHerOn) {
    HexinaWorld w;
    auto& her = w.her();
    auto first = makeNoise(w, engine::Vec3(2, 0, -2));
    ASSERT_TRUE(w.runUntil([&] { return her.startTimerSearch; }, 20));
    // Three seconds in, the search timer stands near 3, so the later check for less than 0.1 can't
    // pass unless it was reset.
    w.runSeconds(3);
    // The regular end of a search draws a new number and speaks a line. An unchanged number and a
    // silent trace show that this ending was skipped.
    const float number = her.number;
    auto second = makeNoise(w, engine::Vec3(-8, 0, -8));
    // The renaming is done within the handover itself, before any frame runs, so she never meets
    // two markers under the current name.
    EXPECT_EQ(first->name, "TempNavObjects(Clone)Old");
    w.runFrames(1, 0.02f);
    EXPECT_FALSE(her.startTimerSearch);
    EXPECT_FALSE(her.HexinaSearching);
    EXPECT_LT(her.timerSearch, 0.1f);
    EXPECT_EQ(her.target, second);
    EXPECT_EQ(her.number, number);  // no draw
    EXPECT_EQ(voiceLines(w), 0);
}

TEST(HexinaHearing, TheSearchHoldsWhileSheIsKnockedOutOrLooksUnderABed) {
    struct Case {
        const char* what;
        // A pointer to the flag that holds the search; null stands for the plain case in which
        // nothing does.
        bool EnemyAIHexina::*flag;
        bool counts;
    };
    const Case cases[] = {
        {"searching", nullptr, true},
        {"knocked out", &EnemyAIHexina::hitByGun, false},
        {"under a bed", &EnemyAIHexina::hexinaLookUnderBed, false},
    };
    for (const auto& c : cases) {
        HunterSetup setup;
        setup.walkSpeed = 0;
        HexinaWorld w(setup);
        auto& her = w.her();
        w.runFrames(2, 0.02f);
        her.startTimerSearch = true;
        her.HexinaSearching = true;
        her.timerSearch = 2;
        if (c.flag) her.*c.flag = true;
        // Ten frames of 0.02 s add 0.2, so a running search goes from 2 to 2.2, within rounding. A
        // held one isn't added to at all and can be compared exactly.
        w.runFrames(10, 0.02f);
        if (c.counts)
            EXPECT_NEAR(her.timerSearch, 2.2f, 1e-4f) << c.what;
        else
            EXPECT_EQ(her.timerSearch, 2.0f) << c.what;
    }
}

TEST(HexinaHearing, FollowingThePlayerTheSearchStaysDueUntilTheChaseIsOver) {
    HunterSetup setup;
    setup.walkSpeed = 0;
    HexinaWorld w(setup);
    auto& her = w.her();
    w.runFrames(2, 0.02f);
    her.startTimerSearch = true;
    // One frame of 0.02 s takes this to 8.01, past the 8 s, so the end is due straight away and
    // nothing but the chase can put it off.
    her.timerSearch = 7.99f;
    her.hexinaHearObject = true;
    her.hexinaIsFollow = true;
    // Under a bed the player is not followed afresh, which would call the search off.
    her.playerHidingUnderBed = true;
    w.runFrames(2, 0.02f);
    // The noise is dropped while she follows, but the search flag stays up. That is what lets the
    // ending run later.
    EXPECT_FALSE(her.hexinaHearObject);
    EXPECT_TRUE(her.startTimerSearch);
    EXPECT_EQ(voiceLines(w), 0);
    // Once the chase flag is down a single frame is enough: the overdue search ends, its timer
    // returns to zero and she speaks her one line.
    her.hexinaIsFollow = false;
    w.runFrames(1, 0.02f);
    EXPECT_FALSE(her.startTimerSearch);
    EXPECT_EQ(her.timerSearch, 0.0f);
    EXPECT_EQ(voiceLines(w), 1);
}

TEST(HexinaHearing, ASearchStartedFromOutsideStopsHerOnlyWithTheLookingFlag) {
    for (bool looking : {true, false}) {
        HexinaWorld w;
        auto& her = w.her();
        // She must be on the move beforehand, otherwise standing still would prove nothing about
        // the looking flag.
        ASSERT_TRUE(w.runUntil([&] { return her.HexinaMoving; }, 1));
        // As the cell door's trigger does: a short search, no noise.
        her.startTimerSearch = true;
        her.HexinaSearching = looking;
        // Starting at 4, the timer reaches about 5 after the second below. That is well short of
        // 8, so neither case has ended its search when it is checked. The timer runs with or
        // without the looking flag.
        her.timerSearch = 4;
        w.runSeconds(1);
        EXPECT_EQ(her.HexinaMoving, !looking) << looking;
        EXPECT_EQ(w.agent().speed == 0.0f, looking) << looking;
        EXPECT_EQ(model(w).isPlaying("Look"), looking) << looking;
        EXPECT_GT(her.timerSearch, 4.9f) << looking;
    }
}

struct DropCase {
    const char* what;
    float at;  // seconds into the sequence
    // The flag raised at that moment, or null to let the sequence run undisturbed.
    bool EnemyAIHexina::*flag;
    bool stands;  // she stops for the trap at 10 s
    bool dropped;
};

TEST(HexinaHearing, TheTrapIsLeftOutByANewNoiseAStunOrAKnockOut) {
    const DropCase cases[] = {
        {"nothing in between", 0, nullptr, true, true},
        {"a new noise while she stands", 10.5f, &EnemyAIHexina::hexinaHearObject, true, false},
        {"stunned while she stands", 10.5f, &EnemyAIHexina::getStunned, true, false},
        {"knocked out before", 9.5f, &EnemyAIHexina::hitByGun, false, false},
        {"stunned before", 9.5f, &EnemyAIHexina::getStunned, false, false},
    };
    for (const auto& c : cases) {
        HunterSetup setup;
        setup.walkSpeed = 0;
        HexinaWorld w(setup);
        auto& her = w.her();
        w.runFrames(2, 0.02f);
        // Started directly, with no noise or search before it, so the 10 s count begins here.
        her.startRoutine(her.dropBearTrap());
        if (c.flag) {
            w.runSeconds(c.at);
            her.*c.flag = true;
            // A flag raised at 9.5 s leaves 0.7 s to run, which puts the next check at 10.2 s,
            // just after the moment she would stop.
            w.runSeconds(10.2 - c.at);
        } else {
            w.runSeconds(10.2);
        }
        // A noise's walk clears her stand at once; the sequence itself runs on.
        if (c.flag != &EnemyAIHexina::hexinaHearObject) {
            EXPECT_EQ(her.droppingBeartrap, c.stands) << c.what;
        }
        // In the undisturbed row this is 11.2 s, just past the second she stands before the trap
        // is laid.
        w.runSeconds(1.0);
        EXPECT_EQ(static_cast<bool>(w.find("BearTrap(Clone)")), c.dropped) << c.what;
        // Past the end of the 4 s stand. Her standing flag must be down in each row, also where
        // the trap was left out, or she would stay rooted.
        w.runSeconds(4.0);
        EXPECT_FALSE(her.droppingBeartrap) << c.what;
    }
}

TEST(HexinaHearing, AtADoorWithThePlayerJustOutOfSightSheDropsNoTrap) {
    HunterSetup setup;
    setup.walkSpeed = 0;
    HexinaWorld w(setup);
    auto& her = w.her();
    w.runFrames(2, 0.02f);
    // A wardrobe in front of her while she follows him: her door flag is up and the lost-sight
    // countdown runs.
    doorAhead(w, "gardeclosed");
    her.startRoutine(her.dropBearTrap());
    // The flags go up at 9 s, before the decision at 10 s. The 2.5 s after that lead to 11.5 s,
    // when a trap would already be lying there.
    w.runSeconds(9);
    her.hexinaIsFollow = true;
    her.seePlayerTimer = true;
    w.runSeconds(2.5);
    // Makes sure the door is what she is facing; without it the missing trap could have another
    // cause.
    ASSERT_TRUE(her.hexinaSeeDoor);
    EXPECT_FALSE(her.droppingBeartrap);
    EXPECT_FALSE(w.find("BearTrap(Clone)"));
}

// --- her voice --------------------------------------------------------------------------------

TEST(HexinaSounds, LinesAreDrawnFromTheirListAndAnEmptyListIsSilent) {
    fixture::World w;
    // Put in place before the scene is loaded, because the scene names its clips.
    w.put("assets.json", hunters_test::kAssets);
    w.load(R"({ "objects": [ { "name": "Voice", "components": [
        { "type": "AudioSource", "playOnAwake": false },
        { "type": "HexinaSounds", "Talk": ["talk1", "talk2"], "See": [] } ] } ] })");
    auto& voice = *w.find("Voice")->get<HexinaSounds>();
    // Twenty draws make it very unlikely that one of the two clips never comes up: with an even
    // draw, about two chances in a million.
    for (int i = 0; i < 20; ++i) voice.startHexinaSound();
    const auto talk1 = w.engine.trace().of("sound", "talk1").size();
    const auto talk2 = w.engine.trace().of("sound", "talk2").size();
    EXPECT_EQ(talk1 + talk2, 20u);
    EXPECT_GT(talk1, 0u);
    EXPECT_GT(talk2, 0u);
    // A result of 0 from rfind means the name begins with "talk", so the source still holds a clip
    // from the list.
    EXPECT_EQ(w.find("Voice")->get<engine::AudioSource>()->clip.name.rfind("talk", 0), 0u);
    // The count that follows takes in all sounds whatever their clip, so it must stay at the 20
    // lines above, and no error may be logged either.
    voice.hexinaSkrattar();
    EXPECT_EQ(w.engine.trace().of("sound").size(), 20u);
    EXPECT_TRUE(noErrors(w));
}

}  // namespace
