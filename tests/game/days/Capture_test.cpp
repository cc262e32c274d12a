// Captures in the bundled game: each of the six requests plays its own capture, the end of the day
// puts the player, the hunters, the monster, the fire and the house back, the next morning begins,
// and the fifth capture of a game ends it in the game-over scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MenuToGame.h"
#include "engine/animation/Animation.h"
#include "engine/content/Content.h"
#include "engine/core/Api.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/days/EndDay.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/GranpaFootstep.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/items/PickUpSystem.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/playerCrawl.h"
#include "game/shared/SettingsKeys.h"
#include "support/Fixture.h"

namespace {

using CaptureRequest = bool playerCaught::*;

// The bundled scene with short names for the objects a capture touches, and waits that step frame
// by frame until the game reaches a given state.
struct CaptureGame : fixture::World {
    explicit CaptureGame(std::vector<std::pair<const char*, int>> settings = {}) {
        // The intro off: the first day begins at 16 s.
        engine.settings().setInt(game::keys::kIntroOnOff, 1);
        // Applied after the intro setting, so a test that passes the same key overrides it. All
        // settings are in place before the scene loads.
        for (auto& [key, value] : settings) engine.settings().setInt(key, value);
        // The load below reads the scene from this content, so it has to be set first.
        engine.setContent(std::make_unique<engine::FolderContent>(HEXHOUSE_CONTENT_DIR));
        const auto err = engine.loadSceneNow("Scene");
        // A failed load is reported here but does not stop the test; each test asserts `loaded`
        // before it uses the scene.
        loaded = !err;
        if (err) ADD_FAILURE() << err->message;
    }
    bool loaded = false;

    double now() { return engine.time().unscaledTime(); }
    // Looked up anew on each call, so they still reach the right objects after the game has gone
    // to the menu and loaded the scene again.
    engine::Ref<playerCaught> watcher() { return find("Player")->get<playerCaught>(); }
    engine::Ref<EndDay> endDay() { return find("GameController")->get<EndDay>(); }
    engine::Ref<StartNewDay> day() { return find("GameController")->get<StartNewDay>(); }
    engine::Ref<FPSControllerNEW> controller() { return find("Player")->get<FPSControllerNEW>(); }
    engine::Ref<EnemyAIHexina> hexina() { return at("HexinaParent/Hexina")->get<EnemyAIHexina>(); }
    engine::Ref<EnemyAIGrandpa> granpa() { return at("GranpaParent/Granpa")->get<EnemyAIGrandpa>(); }
    // By full path, active or not.
    engine::Ref<engine::GameObject> at(const std::string& path) const {
        // Walks all objects and compares the whole path, which tells apart objects of the same
        // name such as the two called CellarDoor. No match gives an empty reference, so callers
        // that dereference the result need the path to exist.
        for (const auto& o : engine.objects())
            if (o->path() == path) return engine::Ref<engine::GameObject>(o.get());
        return {};
    }
    bool shown(const std::string& path) const {
        // An object that does not exist counts as not shown, and so does an active one under an
        // inactive parent.
        auto o = at(path);
        return o && o->activeInHierarchy();
    }
    // Steps frames until `done` holds; false when it did not within `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        // A condition that already holds returns at once without stepping a frame, which
        // untilTheDayEnds and captureAndWake have to allow for.
        const double end = now() + seconds;
        while (!done()) {
            if (now() > end) return false;
            runFrames(1);
        }
        return true;
    }
    // Into the day: the controls are the player's.
    void toTheDay() {
        // The counter is part of the condition because it stands at 0 when a new game starts. A
        // timeout is not reported here; a test that depends on the day asserts the counter itself.
        runUntil([&] { return shown("Canvas/JoystickParent") && day()->DayCounter >= 1; }, 30.0);
    }
    // The request's frame to the end of the day's start; -1 when it did not start within 10 s.
    double untilTheDayEnds(double from) {
        // The time is counted from `from`, which may lie before this call. The callers' check for
        // more than 0 catches the -1, and with `from` set to now it also catches a day's end that
        // was already under way, since that gives 0.
        if (!runUntil([&] { return endDay()->enDayStart; }, 10.0)) return -1.0;
        return now() - from;
    }
    // A capture by the old woman holding the player, through to the next morning's hand-over.
    bool captureAndWake() {
        // No frame runs between the request and the reading of the counter, so `before` is still
        // the old day. The wait for the counter comes first because the joystick is still visible
        // at this moment and would satisfy the second wait immediately.
        watcher()->hexinaTakePlayer = true;
        const float before = day()->DayCounter;
        if (!runUntil([&] { return day()->DayCounter != before; }, 15.0)) return false;
        return runUntil([&] { return shown("Canvas/JoystickParent"); }, 20.0);
    }
    // Adds one failure per logged line, so the report carries the text of each.
    void expectNoLogs() const {
        for (const auto& l : logs()) ADD_FAILURE() << l;
    }
};

// Distance on the ground, with height left out, so a body and a marker at different heights can be
// compared: (0, 1.4, 0) and (3, 0, 4) are 5 apart.
float flat(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// ---------------------------------------------------------------- the six captures

struct CaptureCaseCase {
    const char* name;
    // The watcher's flag that asks for this capture.
    CaptureRequest request;
    bool strike;  // the catcher's playerCaughtLastTime
    double wait;  // from the request to the end of the day
    // The value expected in the ghost's playerIsDead one frame after the request.
    bool ghostHides;
    bool ragdoll;  // the body falls
};

// One run per row of the table below, each in its own game.
class Captures : public testing::TestWithParam<CaptureCaseCase> {};

// Looks at the game one frame after the request, when the capture must already hold the player,
// then raises a second request and measures the day's end from the first.
TEST_P(Captures, EachRequestPlaysItsOwnCaptureAndASecondOneStartsNothing) {
    const CaptureCaseCase& c = GetParam();
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    ASSERT_EQ(w.day()->DayCounter, 1.0f);
    // Both hunters get the flag, so a case need not say which of them is the catcher.
    w.hexina()->playerCaughtLastTime = c.strike;
    w.granpa()->playerCaughtLastTime = c.strike;
    auto watcher = w.watcher();

    // Taken before the request is seen, so the measured wait includes the frame on which the
    // watcher picks it up.
    const double from = w.now();
    (*watcher).*c.request = true;
    w.runFrames(1);
    // This is the latch that marks a capture in progress; the tests below rely on it being set
    // within a frame of the request.
    EXPECT_TRUE(watcher->playerLostLife);
    auto player = w.controller();
    EXPECT_EQ(player->forwardSpeed, 0.0f);
    EXPECT_EQ(player->backwardSpeed, 0.0f);
    EXPECT_EQ(player->sidestepSpeed, 0.0f);
    for (const char* control :
         {"Canvas/JoystickParent", "Canvas/SwipeArea", "Canvas/PlayerHukarSigButton", "Hud/OptionButton",
          "ItemCanvas/PickUpButton", "ItemCanvas/ShootButtonHolder"})
        EXPECT_FALSE(w.shown(control)) << control;
    // Fetched by its class name and used as a plain Behaviour, since nothing but its enabled state
    // matters here.
    EXPECT_FALSE(
        w.at("Player/Head/Main Camera")->get("CameraFollowExample").as<engine::Behaviour>()->enabled());
    EXPECT_TRUE(w.find("PickUpHolder")->get<PickUpSystem>()->playerTaken);
    EXPECT_TRUE(w.find("DoorHolder")->get<OpenDoorsSystem>()->playerTaken);
    EXPECT_EQ(w.at("DuskmaidParent/Duskmaid")->get<EnemyAIDuskmaid>()->playerIsDead, c.ghostHides);

    // A second request while the first plays: the first one's time still ends the day.
    CaptureRequest second = c.request == &playerCaught::playerIsShot ? &playerCaught::granpaTakePlayer
                                                                     : &playerCaught::playerIsShot;
    // The second request lands inside the first capture. Were it to take over, the end would miss
    // its time: a shot lasts 2.8 s, so it would end the day at about 2.9 s, which differs from
    // each expected wait by more than the 0.03 s allowed.
    w.runSeconds(0.1);
    (*watcher).*second = true;
    EXPECT_NEAR(w.untilTheDayEnds(from), c.wait, 0.03);
    // By the time the day's end begins the latch is free again and both requests are down.
    EXPECT_FALSE(watcher->playerLostLife);
    EXPECT_FALSE((*watcher).*c.request);
    EXPECT_FALSE((*watcher).*second) << "the last step clears it";
    EXPECT_EQ(static_cast<bool>(w.find("PlayerRagdoll(Clone)")), c.ragdoll);
    // With the latch free, a request still standing would be taken up in these frames and set it
    // again.
    w.runFrames(2);
    EXPECT_FALSE(watcher->playerLostLife) << "nothing left standing to start another";
    w.expectNoLogs();
}

// For the two hunters the strike flag changes both the length and the outcome: 2.8 s with no body
// for a hold, 3.6 s with a falling body for a strike. The other four run with the flag off. The
// fall is the shortest and the one case that leaves the ghost alone.
INSTANTIATE_TEST_SUITE_P(
    Bundled, Captures,
    testing::Values(CaptureCaseCase{"HexinaHolds", &playerCaught::hexinaTakePlayer, false, 2.8, true, false},
                    CaptureCaseCase{"HexinaStrikes", &playerCaught::hexinaTakePlayer, true, 3.6, true, true},
                    CaptureCaseCase{"GranpaHolds", &playerCaught::granpaTakePlayer, false, 2.8, true, false},
                    CaptureCaseCase{"GranpaStrikes", &playerCaught::granpaTakePlayer, true, 3.6, true, true},
                    CaptureCaseCase{"Monster", &playerCaught::monsterTakePlayer, false, 4.1, true, true},
                    CaptureCaseCase{"Fall", &playerCaught::playerFallDead, false, 2.2, false, false},
                    CaptureCaseCase{"Ghost", &playerCaught::duskmaidTakePlayer, false, 2.8, true, true},
                    CaptureCaseCase{"Shot", &playerCaught::playerIsShot, false, 2.8, true, true}),
    [](const testing::TestParamInfo<CaptureCaseCase>& info) { return std::string(info.param.name); });

// The fall and her strike differ in length, in the body and in the ghost, so each of the three
// would show if her request had been acted on.
TEST(Captures, WhileTheFallPlaysTheOldWomansStrikeStartsNothing) {
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    // Set before her request, so that it would take the strike form.
    w.hexina()->playerCaughtLastTime = true;
    auto watcher = w.watcher();
    watcher->playerFallDead = true;
    const double from = w.now();
    w.runSeconds(0.1);
    watcher->hexinaTakePlayer = true;
    // Her strike started 0.1 s in would end the day at about 3.7 s, not 2.2 s.
    EXPECT_NEAR(w.untilTheDayEnds(from), 2.2, 0.03);
    // Her strike would have dropped the body and hidden the ghost.
    EXPECT_FALSE(w.find("PlayerRagdoll(Clone)"));
    EXPECT_FALSE(w.at("DuskmaidParent/Duskmaid")->get<EnemyAIDuskmaid>()->playerIsDead);
    // Her request is dropped although it was not played; left standing, it would start a capture
    // once the latch came free.
    EXPECT_FALSE(watcher->hexinaTakePlayer);
    w.expectNoLogs();
}

// Unlike the other requests, a fall raised while the latch is taken is kept, not dropped. The shot
// runs first here, and the fall is raised half a second into it.
TEST(Captures, AFallRaisedDuringAnotherCaptureOutlivesItAndPlaysOnceTheLatchIsFree) {
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    auto watcher = w.watcher();
    watcher->playerIsShot = true;
    w.runSeconds(0.5);
    watcher->playerFallDead = true;
    // The start time does not matter here; the call is used to step to the day's end and to fail
    // if it does not come.
    ASSERT_GT(w.untilTheDayEnds(w.now()), 0.0);
    EXPECT_TRUE(watcher->playerFallDead) << "only the fall's own sequence clears it";
    w.runFrames(1);
    EXPECT_TRUE(watcher->playerLostLife) << "the fall plays next";
    // The fall takes 2.2 s, so this ends just after it.
    w.runSeconds(2.3);
    EXPECT_FALSE(watcher->playerFallDead);
}

// The day is lost already: a catch or a shot that lands while it ends starts no second capture,
// and a shot still in flight goes with the day's reset. The next morning comes as after one.
TEST(Captures, ACatchOrAShotWhileTheDayEndsIsNoSecondCapture) {
    // The two late requests are raised when the day's end has begun and the latch is already free,
    // so the latch cannot be what turns them away.
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    auto watcher = w.watcher();
    watcher->hexinaTakePlayer = true;
    ASSERT_GT(w.untilTheDayEnds(w.now()), 0.0);
    // A shot of his in flight that meets nothing on its way.
    auto gun = w.granpa()->animationHolder->get<GranpaFootstep>();
    gun->weaponRange = 0.01f;
    gun->bulletHit = true;
    watcher->granpaTakePlayer = true;
    watcher->playerIsShot = true;
    // Time for the watcher to see both requests: they must be cleared without the latch being
    // taken.
    w.runFrames(2);
    EXPECT_FALSE(watcher->playerLostLife);
    EXPECT_FALSE(watcher->granpaTakePlayer);
    EXPECT_FALSE(watcher->playerIsShot);
    // Past the day's reset, which comes 3.5 s after its end begins.
    w.runSeconds(4.0);
    EXPECT_FALSE(gun->bulletHit) << "the shot outlived its day";
    ASSERT_TRUE(w.runUntil([&] { return w.shown("Canvas/JoystickParent"); }, 25.0));
    EXPECT_EQ(w.day()->DayCounter, 2.0f);
    // Three requests were raised in all, and the trace must hold the first alone.
    EXPECT_EQ(w.engine.trace().of("capture").size(), 1u);
}

// Plays two catches with startFOV raised by hand before each, and compares what becomes of the
// view.
TEST(Captures, OnlyTheOldWomansFirstCatchNarrowsTheView) {
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    auto camera = w.at("Player/Head/Main Camera")->get<engine::Camera>();
    ASSERT_EQ(camera->fieldOfView, 60.0f);
    auto watcher = w.watcher();
    watcher->startFOV = true;
    ASSERT_TRUE(w.captureAndWake());
    // An angle of 60 would also be read if the view had not narrowed at all; stopFOV shows that
    // the narrowing ran.
    EXPECT_TRUE(watcher->stopFOV);
    EXPECT_EQ(camera->fieldOfView, 60.0f) << "the day's end gives it back";

    watcher->startFOV = true;
    watcher->hexinaTakePlayer = true;
    // Looked at 1 s into a capture of 2.8 s, before the day's end could have put a narrowed view
    // back.
    w.runSeconds(1.0);
    EXPECT_EQ(camera->fieldOfView, 60.0f) << "the second catch leaves it";
    // Still raised, since the second catch does not act on it.
    EXPECT_TRUE(watcher->startFOV);
}

// Measures the angle between the view and the monster's eye before the request and 0.2 s after it;
// the difference is how far the view has turned.
TEST(Captures, TheViewTurnsToTheCatchersEyeAtItsRate) {
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    auto watcher = w.watcher();
    auto view = w.at("Player/Head/Main Camera");
    auto eye = w.at("MoatMonster/MonsterEye");
    // The angle in radians between where the camera looks and where the eye is. Rounding can take
    // the dot product of two unit vectors slightly past 1, where acos gives no number, hence the
    // clamp.
    auto angleToEye = [&] {
        const engine::Vec3 d = glm::normalize(eye->transform().position() - view->transform().position());
        return std::acos(std::clamp(glm::dot(d, view->transform().forward()), -1.0f, 1.0f));
    };
    // The moat lies ahead and to the right: he turns his back on it.
    w.at("Player")->transform().setRotation(engine::math::euler({0, 180, 0}));
    // The turn measured below is 0.6, so the view has to start further off than that or it would
    // arrive early and the difference would come out short.
    const float before = angleToEye();
    ASSERT_GT(before, 0.7f) << "the eye should stand well off the view";
    watcher->monsterTakePlayer = true;
    w.runSeconds(0.2);
    // 3 radians a second.
    EXPECT_NEAR(before - angleToEye(), 0.6f, 0.08f);
    EXPECT_FALSE(view->get<engine::Animation>()->enabled());
}

// ---------------------------------------------------------------- the end of the day

TEST(EndOfDay, ResetsThePlayerTheHuntersTheMonsterAndTheFireAndClearsWhatTheDayLeft) {
    CaptureGame w({{game::keys::kHunters, 2}});
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    // He waits out the 100 s below instead of catching the player first.
    w.granpa()->setEnabled(false);
    // The fire lit 100 s before the capture.
    auto fireplace = w.find("GameController")->get<FireplaceTimer>();
    // The flag and the visible fire are set by hand, and the crow is hidden, so the reset has
    // something to undo in each.
    fireplace->fireIsStarted = true;
    w.at("Fire")->setActive(true);
    w.at("CrowParent")->setActive(false);
    w.runSeconds(100.0);
    // Written after the wait, so the timer holds a known value other than 0 for the reset to
    // clear.
    fireplace->fireTimer = 100.0f;

    // What a day leaves lying about, two of each.
    auto spawn = w.find("PlayerSpawn");
    // Two of each, because the checks below still want one of every name to be there after the
    // clearing.
    std::vector<std::string> copies{"PlayerRagdoll(Clone)", "GranpaRagdollShoot(Clone)",
                                    "HexinaRagdollShoot(Clone)", "Shotgun(Clone)", "BearTrap(Clone)"};
    // Copies of the spawn marker will do, because these leftovers are looked up by name.
    for (const auto& name : copies)
        for (int k = 0; k < 2; ++k) engine::instantiate(spawn)->name = name;
    auto her = w.hexina();
    auto him = w.granpa();
    auto monster = w.find("MoatMonster")->get<MoatMonsterControls>();
    // State of the monster, the player, the crawl button and the music is raised here, before the
    // capture; each flag has to be down in the table below.
    monster->huntPlayer = monster->huntingPlayer = monster->hitByGun = monster->animPlayed = true;
    monster->hitByGunTimer = 3.0f;
    w.find("MoatMonster")->tag = "monster";
    auto player = w.controller();
    player->playerCrouch = player->onElevator = true;
    auto crawl = w.at("Canvas/PlayerHukarSigButton")->get<playerCrawl>();
    crawl->playerIsStuck = true;
    auto music = w.at("Player/HuntMusic")->get<fadeUpDownHexinaHunt>();
    music->hexinaHunting = music->granpaHunting = true;

    // No frame runs between the request and the strike flag on the next line, so the capture sees
    // both and takes the strike form.
    w.watcher()->hexinaTakePlayer = true;
    w.hexina()->playerCaughtLastTime = true;
    const double from = w.now();
    ASSERT_GT(w.untilTheDayEnds(from), 0.0);
    // Black by 0.8 s, cleared away at 1.5 s, reset at 3.5 s.
    w.runSeconds(1.0);
    // The stops lie at 1.0, 1.6, 3.4 and 3.6 s into the day's end, so each of its steps at 0.8,
    // 1.5 and 3.5 s falls between two of them.
    EXPECT_EQ(w.at("DayCanvas/BlackScreen")->get<engine::Image>()->alpha(), 1.0f);
    w.runSeconds(0.6);
    for (const auto& name : copies) EXPECT_TRUE(w.find(name)) << "one " << name << " stays";
    // Markers of a noise made just before the reset. The old woman left out, she neither sweeps
    // them herself nor is placed anew (which would sweep them too): only the day's end clears them.
    w.runSeconds(1.8);
    // Three markers, to match the count expected in NPoints below.
    for (int k = 0; k < 3; ++k) {
        auto marker = engine::instantiate(spawn);
        marker->name = "HexinaGranpaHearObj(Clone)";
        marker->tag = "noiseobject";
    }
    // The hunters' state as the day left it, past their managers' respawn for the capture.
    for (game::HunterBlackboard* hunter :
         {static_cast<game::HunterBlackboard*>(her.get()), static_cast<game::HunterBlackboard*>(him.get())}) {
        // Raised 0.1 s before the reset, so a flag found down afterwards was cleared by the reset
        // and not by something earlier in the capture. Both hunters share this blackboard, which
        // lets one loop serve for both.
        hunter->huntPlayer = hunter->attackingPlayer = hunter->hexinaHearObject = true;
        hunter->HexinaGonnaSmack = hunter->dontHitPlayer = hunter->hexinaIsFollow = true;
        hunter->playerHaveTeddy = hunter->getStunned = hunter->monsterGetPlayer = true;
        hunter->playerStandBed = hunter->walkingWater = true;
    }
    him->granpaSleeping = him->granpaWillShoot = true;
    // From 3.4 to 3.6 s, across the reset at 3.5 s.
    w.runSeconds(0.2);

    // One row per flag, so that a failure names the flag and the remaining rows are still checked.
    struct Field {
        const char* what;
        bool value;
        bool expected;
    };
    // The values are read as the table is built, all at the same moment. Six rows expect true: the
    // crow, both waypointStop flags, the weapon in hand, the shoot button and the swipe area.
    const Field fields[] = {
        {"fire lit", fireplace->fireIsStarted, false},
        {"fire shown", w.shown("Fire"), false},
        {"crow shown", w.shown("CrowParent"), true},
        {"her huntPlayer", her->huntPlayer, false},
        {"her attackingPlayer", her->attackingPlayer, false},
        {"her hexinaHearObject", her->hexinaHearObject, false},
        {"her HexinaGonnaSmack", her->HexinaGonnaSmack, false},
        {"her dontHitPlayer", her->dontHitPlayer, false},
        {"her hexinaIsFollow", her->hexinaIsFollow, false},
        {"her playerHaveTeddy", her->playerHaveTeddy, false},
        {"her getStunned", her->getStunned, false},
        {"her monsterGetPlayer", her->monsterGetPlayer, false},
        {"her playerStandBed", her->playerStandBed, false},
        {"her walkingWater", her->walkingWater, false},
        {"her waypointStop", her->waypointStop, true},
        {"her brain on", her->enabled(), false},
        {"his huntPlayer", him->huntPlayer, false},
        {"his playerHaveTeddy", him->playerHaveTeddy, false},
        {"his granpaSleeping", him->granpaSleeping, false},
        {"his granpaWillShoot", him->granpaWillShoot, false},
        {"his waypointStop", him->waypointStop, true},
        {"his brain on", him->enabled(), false},
        {"her manager playerDead", w.find("GameController")->get<hexinaRestartReal>()->playerDead, false},
        {"his manager playerDead", w.find("GameController")->get<granpaRestartReal>()->playerDead, false},
        {"his manager granpaHoldWeapon", w.find("GameController")->get<granpaRestartReal>()->granpaHoldWeapon,
         true},
        {"monster huntPlayer", monster->huntPlayer, false},
        {"monster huntingPlayer", monster->huntingPlayer, false},
        {"monster hitByGun", monster->hitByGun, false},
        {"monster animPlayed", monster->animPlayed, false},
        {"player crouched", player->playerCrouch, false},
        {"player on the lift", player->onElevator, false},
        {"player caught", player->playerCaught, false},
        {"player ragdoll", player->ragdollIsHere, false},
        {"player stuck", crawl->playerIsStuck, false},
        {"pick-up taken", w.find("PickUpHolder")->get<PickUpSystem>()->playerTaken, false},
        {"doors taken", w.find("DoorHolder")->get<OpenDoorsSystem>()->playerTaken, false},
        {"capture sound", w.watcher()->soundPlaying, false},
        {"her hunt music", music->hexinaHunting, false},
        {"his hunt music", music->granpaHunting, false},
        {"shoot button", w.shown("ItemCanvas/ShootButtonHolder"), true},
        {"swipe", w.shown("Canvas/SwipeArea"), true},
    };
    for (const auto& f : fields) EXPECT_EQ(f.value, f.expected) << f.what;
    EXPECT_EQ(fireplace->fireTimer, 0.0f);
    EXPECT_EQ(her->timer, 20.0f);
    EXPECT_EQ(him->timer, 20.0f);
    EXPECT_EQ(monster->hitByGunTimer, 0.0f);
    EXPECT_EQ(w.find("MoatMonster")->tag, "Untagged");
    // The swipe area is back but he cannot walk yet; the morning gives him his speed later.
    EXPECT_EQ(player->forwardSpeed, 0.0f);
    EXPECT_EQ(w.at("Player/Head/Main Camera")->get<engine::Camera>()->fieldOfView, 60.0f);
    w.runFrames(1);
    EXPECT_EQ(engine::findAllWithTag("noiseobject").size(), 0u);
    // The three markers made above are counted here while the search by tag finds none, so they
    // were gathered by the day's end before they went.
    EXPECT_EQ(w.endDay()->NPoints.size(), 3u);
    for (const auto& name : copies) EXPECT_TRUE(w.find(name)) << "the second " << name << " stays";
    EXPECT_EQ(w.day()->DayCounter, 2.0f) << "the next morning has begun";
    w.expectNoLogs();
}

// Moves the player away first and then compares his place, and the hunters' places, with the named
// points in the scene once the morning has handed over.
TEST(EndOfDay, TheNextDayStartsWithThePlayerAtTheSpawnAndTheHuntersAtStartPoints) {
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    // He walks off the spawn before he is caught, up to the start room's north wall.
    ASSERT_FALSE(
        engine::startInputScript(w.engine, std::to_string(w.now() + 0.1) + " joystick Joystick 0 1 for 1\n"));
    // The stick is held from 0.1 to 1.1 s, so he has stopped walking when his place is read.
    w.runSeconds(1.5);
    const engine::Vec3 spawn = w.find("PlayerSpawn")->transform().position();
    // He must be clearly off the spawn, or the check for less than 0.3 after the capture would
    // pass without his being moved.
    ASSERT_GT(flat(w.find("Player")->transform().position(), spawn), 0.9f);

    ASSERT_TRUE(w.captureAndWake());
    EXPECT_EQ(w.day()->DayCounter, 2.0f);
    EXPECT_LT(flat(w.find("Player")->transform().position(), spawn), 0.3f);
    // Distance from the hunter to the closest of the numbered points, for example HexinaStartPos1
    // to HexinaStartPos3. The test does not care which point was chosen.
    auto nearest = [&](const std::string& hunter, const char* prefix, int count) {
        float best = 1e9f;
        for (int k = 1; k <= count; ++k)
            best = std::min(best, flat(w.at(hunter)->transform().position(),
                                       w.find(prefix + std::to_string(k))->transform().position()));
        return best;
    };
    EXPECT_LT(nearest("HexinaParent/Hexina", "HexinaStartPos", 3), 0.5f);
    EXPECT_LT(nearest("GranpaParent/Granpa", "GranpaStartPos", 4), 0.5f);
    EXPECT_EQ(w.controller()->forwardSpeed, 6.0f) << "he is on his feet again";
    EXPECT_FALSE(w.watcher()->playerLostLife);
    w.expectNoLogs();
}

TEST(EndOfDay, TheGhostComesBackTwentySecondsAfterTheEndOfTheDayBegins) {
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    auto ghost = w.at("DuskmaidParent/Duskmaid")->get<EnemyAIDuskmaid>();
    // The shot is one of the captures that hide the ghost; a fall would leave nothing to come back
    // from.
    w.watcher()->playerIsShot = true;
    ASSERT_GT(w.untilTheDayEnds(w.now()), 0.0);
    // Her restart starts 3.5 s in and waits 20 s.
    w.runSeconds(23.4);
    // She is due at 3.5 + 20 = 23.5 s, so she is looked at 0.1 s before and 0.1 s after.
    EXPECT_TRUE(ghost->playerIsDead);
    w.runSeconds(0.2);
    EXPECT_FALSE(ghost->playerIsDead);
    w.expectNoLogs();
}

// Gives the two cellar doors different states, one open with its padlock gone and one closed but
// unlocked, and expects both to end up locked.
TEST(HouseReset, DoorsCloseAndTheCellarDoorsAreLockedAgainTwoSecondsLater) {
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    auto cellar1 = w.at("CellarDoorFrame1/CellarDoor");
    auto cellar2 = w.at("CellarDoorFrame2/CellarDoor");
    auto lockpick1 = w.at("CellarDoorFrame1/CellarDoor/LockpickCollider1");
    auto lockpick2 = w.at("DoorFrame2/HouseDoor2/Padlock");
    auto lockpick3 = w.at("CellarDoorFrame2/CellarDoor/LockpickCollider3");
    // The first cellar door's padlock picked and the door left open, the second one's unlocked.
    cellar1->tag = "innerdooropen";
    lockpick1->setActive(false);
    cellar2->tag = "innerdoorclosed";
    // Remembered, not assumed: the reset has to leave this padlock as it found it.
    const bool padlock2 = lockpick2->activeSelf();

    w.watcher()->granpaTakePlayer = true;
    ASSERT_GT(w.untilTheDayEnds(w.now()), 0.0);
    // The reset comes 3.5 s into the end of the day.
    w.runSeconds(3.5);
    // The later times are measured from here.
    const double resetAt = w.now();
    // Nothing in this test opened the chest or the closet, yet their closing clips play: the reset
    // does not ask whether they are open.
    EXPECT_TRUE(w.at("NorthWing/OldChest/Loda12")->get<engine::Animation>()->isPlaying("lodaOldIn"));
    EXPECT_TRUE(w.at("NorthWing/ClosetDoor11")->get<engine::Animation>()->isPlaying("luckaRclose"));
    EXPECT_TRUE(cellar1->get<engine::Animation>()->isPlaying("HouseDoorClose"));
    w.runSeconds(1.8);
    // At 1.8 s the door has had its closing clip started but is not locked, and its padlock is
    // still off; both follow at 2 s.
    EXPECT_NE(cellar1->tag, "innerdoorlocked");
    EXPECT_FALSE(lockpick1->activeSelf());
    ASSERT_TRUE(w.runUntil([&] { return cellar1->tag == "innerdoorlocked"; }, 1.0));
    EXPECT_NEAR(w.now() - resetAt, 2.0, 0.05);
    EXPECT_EQ(cellar2->tag, "innerdoorlocked");
    EXPECT_TRUE(lockpick1->activeSelf());
    EXPECT_EQ(lockpick2->activeSelf(), padlock2);
    EXPECT_TRUE(lockpick3->activeSelf());
    w.expectNoLogs();
}

// ---------------------------------------------------------------- the fifth capture

TEST(GameOver, TheFifthCaptureEndsEachGameAndTheScenesTakeTurnsOverThreeGames) {
    // One world is kept through all three games, because the stored scene number has to carry over
    // from one to the next.
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    const char* sets[] = {"GameOverSceneCarScene", "GameOverSceneRoofScene", "GameOverSceneSubwayScene"};
    // The number stored after each game is that of the next scene; after the third it wraps round
    // to 0.
    const int storedAfter[] = {1, 2, 0};
    for (int game = 0; game < 3; ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        w.toTheDay();
        ASSERT_EQ(w.day()->DayCounter, 1.0f);
        // Four captures take the counter from 1 to 5, each with a morning after it and no
        // game-over set in sight. The fifth, with the counter at 5, is raised separately below.
        for (int capture = 1; capture <= 4; ++capture) {
            ASSERT_TRUE(w.captureAndWake()) << "capture " << capture;
            EXPECT_EQ(w.day()->DayCounter, capture + 1.0f);
            EXPECT_FALSE(w.find(sets[game]));
        }
        // Fetched inside the loop, since the scene is loaded anew for each game and an earlier
        // reference would belong to the last one.
        auto music = w.at("Player/HuntMusic")->get<fadeUpDownHexinaHunt>();
        const engine::Vec3 before = w.find("Player")->transform().position();
        w.watcher()->hexinaTakePlayer = true;
        ASSERT_GT(w.untilTheDayEnds(w.now()), 0.0);
        // Just past 3.5 s, when an ordinary day's end would put the player back at the spawn and
        // begin the next morning.
        w.runSeconds(3.6);
        EXPECT_TRUE(music->playerGameOver);
        EXPECT_EQ(w.day()->DayCounter, 5.0f) << "no sixth morning";
        EXPECT_LT(flat(w.find("Player")->transform().position(), before), 0.01f) << "the player is not moved";
        // The scene is already on its set and the next number already stored at this point, long
        // before it returns to the menu.
        w.runSeconds(1.2);
        EXPECT_TRUE(w.find(sets[game]));
        EXPECT_EQ(w.engine.settings().getInt(game::keys::kGameOverScene), storedAfter[game]);

        ASSERT_TRUE(w.runUntil([&] { return w.engine.sceneName() == "Menu"; }, 60.0));
        const double menuAt = w.now();
        // Gives the time at which the game should be running, or a value not above 0 when that
        // fails. The label differs for each game.
        const double inGameAt = days_test::pressIntoTheGame(w.engine, menuAt, "play" + std::to_string(game));
        ASSERT_GT(inGameAt, 0.0);
        w.runSeconds(inGameAt - menuAt);
        ASSERT_EQ(w.engine.sceneName(), "Scene");
        // The new game has not counted its first day yet; toTheDay at the top of the loop waits
        // for that.
        EXPECT_EQ(w.day()->DayCounter, 0.0f);
    }
    w.toTheDay();
    EXPECT_EQ(w.day()->DayCounter, 1.0f) << "the next game starts at day 1";
    w.expectNoLogs();
}

// Sets both managers as if their hunters had already respawned, which takes the respawn out of the
// capture and leaves the day's end to clear the rage.
TEST(EndOfDay, TheDaysEndItselfEndsTheRageOfHuntersThatRespawnedEarlierThatDay) {
    CaptureGame w;
    ASSERT_TRUE(w.loaded);
    w.toTheDay();
    // Both were shot down and got up again earlier in the day, so the capture respawns neither;
    // then the crow's death sent both into the rage.
    w.find("GameController")->get<hexinaRestartReal>()->haveFinishedSpawn = true;
    w.find("GameController")->get<granpaRestartReal>()->haveFinishedSpawn = true;
    w.hexina()->playerHaveTeddy = true;
    w.granpa()->playerHaveTeddy = true;
    // One frame with the rage on, so the hunters run with it before the capture begins.
    w.runFrames(1);
    ASSERT_TRUE(w.captureAndWake());
    EXPECT_FALSE(w.hexina()->playerHaveTeddy);
    EXPECT_FALSE(w.granpa()->playerHaveTeddy);
    // Time for the hunters to act in the new morning: with the rage flags down, neither may have
    // taken up a chase.
    w.runSeconds(2);
    EXPECT_FALSE(w.hexina()->huntPlayer) << "no rage chase in the morning";
    EXPECT_FALSE(w.granpa()->huntPlayer);
}

}  // namespace
