/*
 * Takes the scene from its start through the intro and, each morning, hands the player his
 * controls. start launches sceneStart; the intro's end or a skip then leads through placePlayer to
 * newDay, and IntroSceneStop makes sceneStart give way once a skip has taken over. newDay counts
 * the day, chooses the item layout once, shows the day's picture and ends in handOver, which
 * places and arms the hunters. The routines meet only through waits and flags, so the order of
 * both matters. The free functions move and release the player and the hunters.
 */
#include "game/days/StartNewDay.h"

#include <array>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/services/Adverts.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/backgroundSound.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/TicketRobotScript.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/menus/saveSensitivityData.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

using engine::Ref;
using DayObjectField = Ref<engine::GameObject> StartNewDay::*;

// Has to match the rows of the table below: with a row too few, the last layout would hold only
// null entries and show nothing.
constexpr int kLayouts = 6;
constexpr float kStartNewDayDefaultSensitivity = 150.0f;
constexpr float kStartNewDayHunterWait = 20.0f;  // a hunter picks a new waypoint at once

// What each item layout shows, in the order it is activated: the item group, its further objects,
// one of the ghost's keys and one of the coconut's contents.
constexpr std::array<std::array<DayObjectField, 7>, kLayouts> kLayoutObjects{{
    {&StartNewDay::objectsPlace1, &StartNewDay::op1_1, &StartNewDay::op1_2, &StartNewDay::safeKey_Duskmaid,
     &StartNewDay::Coin_Coconut},
    {&StartNewDay::objectsPlace2, &StartNewDay::op2_1, &StartNewDay::op2_2, &StartNewDay::op2_3,
     &StartNewDay::padlockKey_Duskmaid, &StartNewDay::Coin_Coconut},
    {&StartNewDay::objectsPlace3, &StartNewDay::op3_1, &StartNewDay::op3_2, &StartNewDay::op3_3,
     &StartNewDay::op3_4, &StartNewDay::padlockKey_Duskmaid, &StartNewDay::safeKey_Coconut},
    {&StartNewDay::objectsPlace4, &StartNewDay::op4_1, &StartNewDay::op4_2, &StartNewDay::padlockKey_Duskmaid,
     &StartNewDay::Coin_Coconut},
    {&StartNewDay::objectsPlace5, &StartNewDay::op5_1, &StartNewDay::op5_2, &StartNewDay::safeKey_Duskmaid,
     &StartNewDay::padlockKey_Coconut},
    {&StartNewDay::objectsPlace6, &StartNewDay::op6_1, &StartNewDay::op6_2, &StartNewDay::padlockKey_Duskmaid,
     &StartNewDay::safeKey_Coconut},
}};

// Read with day - 1, so the entries have to stay in the order of the days.
constexpr std::array<DayObjectField, 5> kDayTexts{&StartNewDay::day1Text, &StartNewDay::day2Text,
                                                  &StartNewDay::day3Text, &StartNewDay::day4Text,
                                                  &StartNewDay::day5Text};
// handOver draws from 1 to the size of this table and of the next one, so a start point added here
// joins the draw by itself.
constexpr std::array<DayObjectField, 3> kHexinaStarts{
    &StartNewDay::hexinaStartPos1, &StartNewDay::hexinaStartPos2, &StartNewDay::hexinaStartPos3};
constexpr std::array<DayObjectField, 4> kGranpaStarts{
    &StartNewDay::granpaStartPos1, &StartNewDay::granpaStartPos2, &StartNewDay::granpaStartPos3,
    &StartNewDay::granpaStartPos4};

int stored(const char* key) {
    return engine::settings().getInt(key);
}

void playClip(const Ref<engine::GameObject>& holder, const char* clip) {
    holder->get<engine::Animation>()->play(clip);
}

}  // namespace

template <class Fn>
void StartNewDay::step(const char* where, Fn&& fn) {
    game::guardedStep(*this, where, std::forward<Fn>(fn));
}

void game::putPlayerAtSpawn(const engine::Ref<engine::GameObject>& player,
                            const engine::Ref<engine::GameObject>& spawn, Footsteps& steps) {
    // Both references are dereferenced before anything changes, so a missing one fails while the
    // walk flags are still as they were. Clearing the flags keeps the old floor's state from
    // following the player to the spawn.
    static_cast<void>(*player);
    static_cast<void>(*spawn);
    steps.walkWater = false;
    steps.walkGrus = false;
    steps.walkConcrete = false;
    movePlayerTo(player, spawn);
}

void game::movePlayerTo(const engine::Ref<engine::GameObject>& player,
                        const engine::Ref<engine::GameObject>& point) {
    // The body and the point are resolved before the body is switched off; otherwise a missing
    // point would leave the player inactive. He is inactive while he moves and comes back with
    // both the position and the rotation of the point.
    engine::GameObject& body = *player;
    const engine::Transform& at = point->transform();
    body.setActive(false);
    body.transform().setPosition(at.position());
    body.transform().setRotation(at.rotation());
    body.setActive(true);
}

// Clears the state of a capture but leaves all three speeds at 0, so the player is free and still
// cannot walk until someone sets them. In the morning handOver does so.
void game::releaseHeldPlayer(FPSControllerNEW& controller) {
    controller.forwardSpeed = 0.0f;
    controller.backwardSpeed = 0.0f;
    controller.sidestepSpeed = 0.0f;
    controller.playerCrouch = false;
    controller.tempGravity = false;
    controller.ragdollIsHere = false;
    controller.playerCaught = false;
}

void game::putHunterAt(const engine::Ref<engine::GameObject>& hunter,
                       const engine::Ref<engine::GameObject>& at) {
    engine::GameObject& body = *hunter;
    // The point is read before the hunter is switched off, so a missing marker leaves the hunter
    // untouched. Only the position is taken over; the rotation stays. The hunter ends up active
    // even if it was inactive before.
    const engine::Vec3 point = at->transform().position();
    body.setActive(false);
    body.transform().setPosition(point);
    body.setActive(true);
}

bool game::hexinaPlays(int hunters) {
    // A setting of 0 stands for both hunters, so this and granpaPlays are then both true.
    return hunters == 0 || hunters == game::keys::kHuntersOnlyHexina;
}

bool game::granpaPlays(int hunters) {
    return hunters == 0 || hunters == game::keys::kHuntersOnlyGranpa;
}

void StartNewDay::describe(engine::Schema<StartNewDay>& s) {
    s.field("blackScreenStartTexture", &StartNewDay::blackScreenStartTexture)
        .field("blackScreenTexture", &StartNewDay::blackScreenTexture)
        .field("gameController", &StartNewDay::gameController)
        .field("savedValue", &StartNewDay::savedValue)
        .field("Player", &StartNewDay::Player)
        .field("PlayerCam", &StartNewDay::PlayerCam)
        .field("PlayerSpawnPosition_1", &StartNewDay::PlayerSpawnPosition_1)
        .field("hexina", &StartNewDay::hexina)
        .field("granpa", &StartNewDay::granpa)
        .field("Duskmaid", &StartNewDay::Duskmaid)
        .field("backgroundSoundOutside", &StartNewDay::backgroundSoundOutside)
        .field("backgroundSoundInside", &StartNewDay::backgroundSoundInside)
        .field("joystick", &StartNewDay::joystick)
        .field("crouchButtonParent", &StartNewDay::crouchButtonParent)
        .field("optionButton", &StartNewDay::optionButton)
        .field("mittPrick", &StartNewDay::mittPrick)
        .field("pickUpButton", &StartNewDay::pickUpButton)
        .field("openDoorButton", &StartNewDay::openDoorButton)
        .field("swipeControl", &StartNewDay::swipeControl)
        .field("lockpickButton", &StartNewDay::lockpickButton)
        .field("pianoLucka", &StartNewDay::pianoLucka)
        .field("IntroScene", &StartNewDay::IntroScene)
        .field("startIntroScene", &StartNewDay::startIntroScene)
        .field("SkipIntroButton", &StartNewDay::SkipIntroButton)
        .field("Grind", &StartNewDay::Grind)
        .field("GrindLock", &StartNewDay::GrindLock)
        .field("Brygga", &StartNewDay::Brygga)
        .field("abortIntroScene", &StartNewDay::abortIntroScene)
        .field("IntroSceneStop", &StartNewDay::IntroSceneStop)
        .field("DayCounter", &StartNewDay::DayCounter)
        .field("objectsPlaceIsChosen", &StartNewDay::objectsPlaceIsChosen)
        .field("objectsPlace1", &StartNewDay::objectsPlace1)
        .field("objectsPlace2", &StartNewDay::objectsPlace2)
        .field("objectsPlace3", &StartNewDay::objectsPlace3)
        .field("objectsPlace4", &StartNewDay::objectsPlace4)
        .field("objectsPlace5", &StartNewDay::objectsPlace5)
        .field("objectsPlace6", &StartNewDay::objectsPlace6)
        .field("op1_1", &StartNewDay::op1_1)
        .field("op1_2", &StartNewDay::op1_2)
        .field("op2_1", &StartNewDay::op2_1)
        .field("op2_2", &StartNewDay::op2_2)
        .field("op2_3", &StartNewDay::op2_3)
        .field("op3_1", &StartNewDay::op3_1)
        .field("op3_2", &StartNewDay::op3_2)
        .field("op3_3", &StartNewDay::op3_3)
        .field("op3_4", &StartNewDay::op3_4)
        .field("op4_1", &StartNewDay::op4_1)
        .field("op4_2", &StartNewDay::op4_2)
        .field("op5_1", &StartNewDay::op5_1)
        .field("op5_2", &StartNewDay::op5_2)
        .field("op6_1", &StartNewDay::op6_1)
        .field("op6_2", &StartNewDay::op6_2)
        .field("padlockKey_Duskmaid", &StartNewDay::padlockKey_Duskmaid)
        .field("safeKey_Duskmaid", &StartNewDay::safeKey_Duskmaid)
        .field("padlockKey_Coconut", &StartNewDay::padlockKey_Coconut)
        .field("safeKey_Coconut", &StartNewDay::safeKey_Coconut)
        .field("Coin_Coconut", &StartNewDay::Coin_Coconut)
        .field("RandomObjectsStart", &StartNewDay::RandomObjectsStart)
        .field("hexinaSkin", &StartNewDay::hexinaSkin)
        .field("granpaSkin", &StartNewDay::granpaSkin)
        .field("hexinaBone", &StartNewDay::hexinaBone)
        .field("granpaBone", &StartNewDay::granpaBone)
        .field("bloodOnGround", &StartNewDay::bloodOnGround)
        .field("bloodDay4", &StartNewDay::bloodDay4)
        .field("day1", &StartNewDay::day1)
        .field("day2", &StartNewDay::day2)
        .field("day3", &StartNewDay::day3)
        .field("day4", &StartNewDay::day4)
        .field("day5", &StartNewDay::day5)
        .field("day1Text", &StartNewDay::day1Text)
        .field("day2Text", &StartNewDay::day2Text)
        .field("day3Text", &StartNewDay::day3Text)
        .field("day4Text", &StartNewDay::day4Text)
        .field("day5Text", &StartNewDay::day5Text)
        .field("fadeTextSpeed", &StartNewDay::fadeTextSpeed)
        .field("soundHolder", &StartNewDay::soundHolder)
        .field("soundHolder2", &StartNewDay::soundHolder2)
        .field("AllStoneSpawnAreas", &StartNewDay::AllStoneSpawnAreas)
        .field("playerStop", &StartNewDay::playerStop)
        .optional("found by name every morning")
        .field("joystickScript", &StartNewDay::joystickScript)
        .field("crouchButton", &StartNewDay::crouchButton)
        .field("allBedButtons", &StartNewDay::allBedButtons)
        .field("beartrapButton", &StartNewDay::beartrapButton)
        .field("musicHolder", &StartNewDay::musicHolder)
        .field("fadeMusicHolder", &StartNewDay::fadeMusicHolder)
        .field("hexinaStartPos1", &StartNewDay::hexinaStartPos1)
        .field("hexinaStartPos2", &StartNewDay::hexinaStartPos2)
        .field("hexinaStartPos3", &StartNewDay::hexinaStartPos3)
        .field("granpaStartPos1", &StartNewDay::granpaStartPos1)
        .field("granpaStartPos2", &StartNewDay::granpaStartPos2)
        .field("granpaStartPos3", &StartNewDay::granpaStartPos3)
        .field("granpaStartPos4", &StartNewDay::granpaStartPos4)
        .field("RandomStarthexina", &StartNewDay::RandomStarthexina)
        .field("RandomStartgranpa", &StartNewDay::RandomStartgranpa)
        .field("ticketRobot", &StartNewDay::ticketRobot)
        .field("Crow", &StartNewDay::Crow)
        .op("skipIntro", &StartNewDay::skipIntro);
}

// --- adverts ----------------------------------------------------------------------------------

void StartNewDay::onEnable() {
    engine::AdvertService& ads = engine::adverts();
    // Each enabling subscribes; the earlier subscription goes first so that a handler runs once.
    auto subscribe = [this](auto& signal, auto handler) {
        signal.remove(*this);
        signal.add(*this, handler);
    };
    subscribe(ads.onInterstitialReady, &StartNewDay::InterstitialAdReadyEvent);
    subscribe(ads.onInterstitialLoadFailed, &StartNewDay::InterstitialAdLoadFailedEvent);
    subscribe(ads.onInterstitialShowSucceeded, &StartNewDay::InterstitialAdShowSucceededEvent);
    subscribe(ads.onInterstitialShowFailed, &StartNewDay::InterstitialAdShowFailedEvent);
    subscribe(ads.onInterstitialClicked, &StartNewDay::InterstitialAdClickedEvent);
    subscribe(ads.onInterstitialOpened, &StartNewDay::InterstitialAdOpenedEvent);
    subscribe(ads.onInterstitialClosed, &StartNewDay::InterstitialAdClosedEvent);
}

void StartNewDay::InterstitialAdLoadFailedEvent(const std::string&) {
    engine::current().setTimeScale(1.0f);
}

void StartNewDay::InterstitialAdShowFailedEvent(const std::string&) {
    // showAdvertIfReady has stopped time by setting the scale to 0. When the advert cannot be
    // shown, this has to start time again, or the wait in newDay would not end.
    engine::current().setTimeScale(1.0f);
}

void StartNewDay::InterstitialAdClosedEvent() {
    // The usual end of an advert's pause: newDay's 2 s wait goes on from here.
    engine::current().setTimeScale(1.0f);
}

// --- the scene start and the intro ---------------------------------------------------------------

void StartNewDay::start() {
    startRoutine(sceneStart());
}

void StartNewDay::hideControls() {
    // Used at the scene's start and again each morning before the day's picture. handOver switches
    // all eight back on, so a control added here has to be added there too.
    for (const auto* control : {&joystick, &crouchButtonParent, &optionButton, &mittPrick, &pickUpButton,
                                &openDoorButton, &swipeControl, &lockpickButton})
        (*control)->setActive(false);
}

engine::Routine StartNewDay::sceneStart() {
    // Loading begins this early so that an advert may be ready by day 3, the first day that shows
    // one.
    engine::adverts().loadInterstitial();
    hexina->setActive(false);
    granpa->setActive(false);
    Duskmaid->setActive(false);
    hideControls();
    hexina->setActive(false);
    hexina->transform().setPosition(hexinaStartPos1->transform().position());
    granpa->setActive(false);
    granpa->transform().setPosition(granpaStartPos1->transform().position());
    // His script stays off until armHunter enables it in handOver.
    granpa->get<EnemyAIGrandpa>()->setEnabled(false);
    pianoLucka->transform().setRotation(engine::math::euler(engine::Vec3(-90.0f, 0.0f, 90.0f)));
    // A stored 0 counts as not set and gives the default of 150; a stored 80 is used as 80.
    const int sensitivity = stored(game::keys::kSensitivity);
    savedValue->get<saveSensitivityData>()->sliderValue =
        sensitivity == 0 ? kStartNewDayDefaultSensitivity : static_cast<float>(sensitivity);
    // The setting raises the same flag as the skip button, so update starts the skip and the waits
    // below find IntroSceneStop set.
    if (stored(game::keys::kIntroOnOff) == 1) {
        abortIntroScene = true;
        SkipIntroButton->setActive(false);
    }
    // Any stored value other than 0 keeps the ghost out; handOver makes the same test before it
    // activates her.
    Duskmaid->get<EnemyAIDuskmaid>()->NotInGame = stored(game::keys::kDuskmaidOnOff) != 0;
    co_await engine::seconds(1.0f);

    // The routine runs on a fixed timeline: outside sound at 1 s, intro clip at 2 s, skip button
    // at 6 s, fade to black at 70 s and the new day at 73 s. A skip can come during any of these
    // waits, so the flag is read again after each one.
    if (!IntroSceneStop) backgroundSoundOutside->get<backgroundSound>()->fadeUp = true;
    co_await engine::seconds(1.0f);

    if (!IntroSceneStop) {
        playClip(startIntroScene, game::clips::kIntroAnimation);
        blackScreenTexture->crossFadeAlpha(0.0f, 4.0f, false);
        blackScreenStartTexture->crossFadeAlpha(0.0f, 2.0f, false);
    }
    co_await engine::seconds(4.0f);

    if (!IntroSceneStop) SkipIntroButton->setActive(true);
    co_await engine::seconds(64.0f);

    // The skip has its own routine that places the player and starts newDay. Going on here would
    // start a second morning and count the day twice.
    if (IntroSceneStop) {
        SkipIntroButton->setActive(false);
        co_return;
    }
    // The 0.8 s fade is over well within the 3 s wait, so the player is moved behind a black
    // screen.
    blackScreenTexture->crossFadeAlpha(1.0f, 0.8f, false);
    co_await engine::seconds(3.0f);

    SkipIntroButton->setActive(false);
    // A skip after 70 s has started the day already.
    if (IntroSceneStop) co_return;
    placePlayer();
    startRoutine(newDay());
}

void StartNewDay::skipIntro() {
    // Only raises the request. update consumes it, so the button and the stored setting take one
    // path.
    abortIntroScene = true;
    SkipIntroButton->setActive(false);
}

void StartNewDay::update() {
    if (!abortIntroScene) return;
    // The request is consumed even when the intro has already been stopped, so a repeated one has
    // no later effect.
    abortIntroScene = false;
    // Only the first request skips; this is the one place that sets the stop.
    if (!IntroSceneStop) {
        IntroSceneStop = true;
        startRoutine(skippingIntroScene());
    }
}

engine::Routine StartNewDay::skippingIntroScene() {
    // Like the intro's own end, this darkens the screen first and moves the player once the fade
    // is over. A skip at 10 s reaches newDay at 12 s instead of 73 s.
    blackScreenTexture->crossFadeAlpha(1.0f, 0.8f, false);
    co_await engine::seconds(2.0f);
    placePlayer();
    // The end state the intro's own marks would have left.
    playClip(Grind, game::clips::kIntroGrindClose);
    playClip(GrindLock, game::clips::kGrindLocked);
    playClip(Brygga, game::clips::kBryggaUpp);
    startRoutine(newDay());
}

void StartNewDay::placePlayer() {
    // The ragdoll copy exists only if the intro got as far as making it, so after an early skip
    // there may be none to destroy.
    if (auto ragdoll = engine::find(game::names::kPlayerRagdollCopy)) engine::destroy(ragdoll);
    game::putPlayerAtSpawn(Player, PlayerSpawnPosition_1, *PlayerCam->get<Footsteps>());
    IntroScene->setActive(false);
    backgroundSoundOutside->get<backgroundSound>()->fadeDown = true;
    backgroundSoundInside->get<backgroundSound>()->fadeUp = true;
}

// --- the morning ---------------------------------------------------------------------------------

// Every step stands on its own: a missing scene reference is logged and the morning still hands
// the player his controls, or the day would never begin.
engine::Routine StartNewDay::newDay() {
    // The count goes up before anything reads it: the layout, the extras and the picture below all
    // belong to the new day.
    DayCounter += 1.0f;
    co_await engine::seconds(1.0f);

    // The layout is chosen once and later mornings keep it. The flag is set before the attempt, so
    // a choice that fails is not tried again the next day.
    if (!objectsPlaceIsChosen) {
        objectsPlaceIsChosen = true;
        step("newDay: layout", [&] { chooseLayout(); });
    }
    // Hidden hunters still run: they only cannot be seen or touched.
    if (stored(game::keys::kDifficulty) == game::keys::kDifficultyPractice) {
        step("newDay: hexina", [&] { hideHunter(hexina, hexinaSkin, hexinaBone); });
        step("newDay: granpa", [&] { hideHunter(granpa, granpaSkin, granpaBone); });
    }
    // In practice a hunter may already be hidden. Hiding it again changes nothing, because
    // hideHunter only switches things off.
    if (const int hunters = stored(game::keys::kHunters); hunters == game::keys::kHuntersOnlyHexina)
        step("newDay: granpa", [&] { hideHunter(granpa, granpaSkin, granpaBone); });
    else if (hunters == game::keys::kHuntersOnlyGranpa)
        step("newDay: hexina", [&] { hideHunter(hexina, hexinaSkin, hexinaBone); });
    step("newDay: extras", [&] { dayExtras(); });
    // An advert that shows holds this wait, at time scale 0, until it ends.
    co_await engine::seconds(2.0f);

    // The camera is looked up by name and its follow script by type name, held as a plain
    // Behaviour, since all handOver does with it is enable it. If the lookup fails,
    // playerStopscript keeps its earlier value.
    step("newDay: playerStop", [&] {
        playerStop = engine::find(game::names::kMainCamera);
        playerStopscript = playerStop->get(game::types::kCameraFollowExample).as<engine::Behaviour>();
    });
    step("newDay: controls", [&] { hideControls(); });
    game::switchGuarded(*this, "newDay: AllStoneSpawnAreas", AllStoneSpawnAreas, true);
    game::switchGuarded(*this, "newDay: soundHolder", soundHolder, true);
    // Days 1 to 5 show their picture; any other count gives 0 and takes the plain 1 s wait
    // instead.
    if (const int day = pictureDay()) {
        co_await dayPictureFade(day, 0.0f, 1.0f);
        co_await engine::seconds(2.0f);
        // The fade-in runs at whatever speed the field holds. From here it is 1, so the fade-out
        // takes about one second.
        fadeTextSpeed = 1.0f;
        step("newDay: soundHolder2", [&] { soundHolder2->get<backgroundSound>()->fadeUp = true; });
        co_await dayPictureFade(day, 1.0f, 0.0f);
        // fadePicture changes only the picture's alpha, so the text object has to be switched off
        // separately. Day 3 is entry 2 of the table.
        game::switchGuarded(*this, "newDay: day text", this->*kDayTexts[day - 1], false);
        co_await engine::seconds(1.0f);
    } else {
        co_await engine::seconds(1.0f);
    }

    // The music is on for a stored 0 and off for any other value.
    game::switchGuarded(*this, "newDay: musicHolder", musicHolder, stored(game::keys::kMusicOnOff) == 0);
    step("newDay: fadeMusicHolder", [&] {
        auto huntMusic = fadeMusicHolder->get<fadeUpDownHexinaHunt>();
        // Both flags are lowered so that a hunt left over from the day before does not carry its
        // music into the morning.
        huntMusic->hexinaHunting = false;
        huntMusic->granpaHunting = false;
    });
    co_await engine::seconds(1.0f);

    // The screen clears while the camera plays its rise. The 4 s wait equals the length of the
    // fade, so the player gets his controls only when he can see.
    step("newDay: blackScreenTexture", [&] { blackScreenTexture->crossFadeAlpha(0.0f, 4.0f, false); });
    step("newDay: PlayerCam",
         [&] { PlayerCam->get<engine::Animation>()->crossFade(game::clips::kPlayerRise); });
    co_await engine::seconds(4.0f);

    handOver();
}

void StartNewDay::chooseLayout() {
    const int cycle = stored(game::keys::kRandomLayout);
    // The stored number is the next place in the cycle, counted from 0. A stored 0 shows layout 1
    // and stores 1; a stored 5 shows layout 6 and wraps round to 0.
    if (cycle >= 0 && cycle < kLayouts) {
        activateLayout(cycle + 1);
        engine::settings().setInt(game::keys::kRandomLayout, (cycle + 1) % kLayouts);
        return;
    }
    // A stored value outside 0 to 5 asks for a random layout. The end of the range is itself
    // excluded, so the draw gives 1 to 6, which activateLayout turns into table rows 0 to 5.
    const int drawn = engine::random().range(1, kLayouts + 1);
    RandomObjectsStart = static_cast<float>(drawn);
    activateLayout(drawn);
    // Storing 0 makes the draw a single one: the next choice goes back to the cycle and begins
    // with layout 1.
    engine::settings().setInt(game::keys::kRandomLayout, 0);
}

void StartNewDay::activateLayout(int layout) {
    // Rows with fewer than seven entries are filled up with null member pointers, which the test
    // skips: layout 1 names five objects, so two are passed over. Nothing is switched off here, so
    // a second call with another number would show two layouts at once.
    for (DayObjectField field : kLayoutObjects[layout - 1])
        if (field) (this->*field)->setActive(true);
}

void StartNewDay::hideHunter(const Ref<engine::GameObject>& body, const Ref<engine::GameObject>& skin,
                             const Ref<engine::GameObject>& bone) {
    // These switches act on the collider, the skin and the bone and not on the body's own active
    // flag. That is why the hunter stays hidden when handOver activates the body and armHunter
    // enables its script.
    body->get<engine::Collider>()->setEnabled(false);
    skin->get<engine::Renderer>()->setEnabled(false);
    bone->setActive(false);
}

void StartNewDay::dayExtras() {
    // Exact float comparison: a scene that starts the counter elsewhere gets no extras.
    if (DayCounter == 2.0f) {
        // Day 3 leaves this flag alone, so it holds for two days until day 4 replaces it with
        // morehurt.
        PlayerCam->get<Footsteps>()->hurt = true;
    } else if (DayCounter == 3.0f) {
        showAdvertIfReady();
        bloodOnGround->setActive(true);
    } else if (DayCounter == 4.0f) {
        auto steps = PlayerCam->get<Footsteps>();
        steps->hurt = false;
        steps->morehurt = true;
        bloodDay4->setActive(true);
    } else if (DayCounter == 5.0f) {
        showAdvertIfReady();
    }
}

void StartNewDay::showAdvertIfReady() {
    engine::AdvertService& ads = engine::adverts();
    // With no advert ready, time keeps running and the morning goes on without a pause.
    if (!ads.isInterstitialReady()) return;
    ads.showInterstitial();
    engine::current().setTimeScale(0.0f);
}

int StartNewDay::pictureDay() const {
    // The float counter has to equal a whole day exactly: 3.0 gives 3, while 2.5 or 6.0 gives 0.
    for (int day = 1; day <= 5; ++day)
        if (DayCounter == static_cast<float>(day)) return day;
    return 0;
}

engine::Routine StartNewDay::dayPictureFade(int day, float startLevel, float endLevel) {
    // Neither this method nor the five below wait themselves; they pass back the routine made by
    // fadePicture, and newDay awaits it. The default branch serves day 5, as pictureDay gives
    // nothing higher.
    switch (day) {
        case 1:
            return FadeText1(startLevel, endLevel, 2.0f);
        case 2:
            return FadeText2(startLevel, endLevel, 2.0f);
        case 3:
            return FadeText3(startLevel, endLevel, 2.0f);
        case 4:
            return FadeText4(startLevel, endLevel, 2.0f);
        default:
            return FadeText5(startLevel, endLevel, 2.0f);
    }
}

engine::Routine StartNewDay::FadeText1(float startLevel, float endLevel, float) {
    return fadePicture(day1, startLevel, endLevel);
}
engine::Routine StartNewDay::FadeText2(float startLevel, float endLevel, float) {
    return fadePicture(day2, startLevel, endLevel);
}
engine::Routine StartNewDay::FadeText3(float startLevel, float endLevel, float) {
    return fadePicture(day3, startLevel, endLevel);
}
engine::Routine StartNewDay::FadeText4(float startLevel, float endLevel, float) {
    return fadePicture(day4, startLevel, endLevel);
}
engine::Routine StartNewDay::FadeText5(float startLevel, float endLevel, float) {
    return fadePicture(day5, startLevel, endLevel);
}

// The picture is taken by value, so the routine keeps its own reference across its waits.
engine::Routine StartNewDay::fadePicture(Ref<engine::Image> picture, float startLevel, float endLevel) {
    float progress = 0.0f;
    while (true) {
        // The level is set before the wait, so the picture stands at startLevel from the first
        // moment. Halfway through a fade from 1 to 0, the alpha is 0.5.
        picture->setAlpha(engine::math::lerp(startLevel, endLevel, progress));
        co_await engine::nextFrame();
        // A speed of 0 or less would hold the morning on the picture for ever.
        if (!(fadeTextSpeed > 0.0f)) {
            // The negated comparison also catches a NaN, which a plain test for 0 or less would
            // let through.
            engine::logError(gameObject().path() + ": StartNewDay.fadeTextSpeed " +
                             std::to_string(fadeTextSpeed) +
                             " would never finish the day picture's fade; using 1");
            // Writing the value back makes the log entry appear once and not on every frame.
            fadeTextSpeed = 1.0f;
        }
        // The speed is read anew each frame, so changing the field alters a fade already under
        // way. At speed 1 with frames of 0.02 s, progress reaches 1 after about 50 frames, or one
        // second; at speed 0.5 it takes two.
        progress += engine::time().deltaTime() * fadeTextSpeed;
        if (progress >= 1.0f) co_return;
    }
}

// Sets the state both hunters share: enabled, and with no memory of the player being near or
// hiding. What differs between them, such as stopWalk, is left to handOver.
void StartNewDay::armHunter(game::HunterBlackboard& hunter) {
    hunter.setEnabled(true);
    hunter.playerNearHexina = false;
    hunter.timer = kStartNewDayHunterWait;
    hunter.playerHiding = false;
    hunter.playerHidingNotTouch = false;
}

void StartNewDay::handOver() {
    // Every action from here on is guarded by itself, so one missing reference costs only that
    // action. For the hunters the order counts: they are moved, then activated, then armed.
    game::switchGuarded(*this, "newDay: joystick", joystick, true);
    // The stick is reset once its object is shown, so the day does not begin with an old push on
    // it.
    step("newDay: joystickScript", [&] { joystickScript->get<NewJoystickScript>()->resetJoystick(); });
    for (const auto* control : {&crouchButtonParent, &crouchButton, &optionButton, &pickUpButton,
                                &openDoorButton, &swipeControl, &mittPrick})
        game::switchGuarded(*this, "newDay: controls", *control, true);
    step("newDay: playerStopscript", [&] { playerStopscript->setEnabled(true); });
    game::switchGuarded(*this, "newDay: soundHolder", soundHolder, false);
    for (const auto* control : {&lockpickButton, &allBedButtons, &beartrapButton})
        game::switchGuarded(*this, "newDay: controls", *control, true);

    step("newDay: Player", [&] {
        auto controller = Player->get<FPSControllerNEW>();
        // The capture flag is cleared and the movement reset before the speeds are given, so he
        // starts the day standing still.
        controller->playerCaught = false;
        controller->setEnabled(true);
        controller->resetPlayerMovement();
        controller->forwardSpeed = 6.0f;
        controller->backwardSpeed = 4.0f;
        controller->sidestepSpeed = 6.0f;
    });

    // Only the positions: each hunter keeps the way it faces.
    const int hexinaStart = engine::random().range(1, static_cast<int>(kHexinaStarts.size()) + 1);
    // The number is kept as drawn, from 1 up, and the table is read one lower: a 3 means
    // hexinaStartPos3.
    RandomStarthexina = static_cast<float>(hexinaStart);
    step("newDay: hexina", [&] {
        hexina->transform().setPosition((this->*kHexinaStarts[hexinaStart - 1])->transform().position());
    });
    // His point is drawn apart from hers, so any of the 3 times 4, or 12, pairs can come up.
    const int granpaStart = engine::random().range(1, static_cast<int>(kGranpaStarts.size()) + 1);
    RandomStartgranpa = static_cast<float>(granpaStart);
    step("newDay: granpa", [&] {
        granpa->transform().setPosition((this->*kGranpaStarts[granpaStart - 1])->transform().position());
    });
    // Activation follows the move, so a hunter switched on here already stands at its new point.
    game::switchGuarded(*this, "newDay: hexina", hexina, true);
    game::switchGuarded(*this, "newDay: granpa", granpa, true);

    step("newDay: hexina", [&] {
        auto her = hexina->get<EnemyAIHexina>();
        armHunter(*her);
        her->newNav();
        // If this stayed set, PlayerFreeze::heldByCatcher would take the player as held and a thaw
        // would not give him his controls back.
        her->playerGetCaught = false;
    });
    step("newDay: granpa", [&] {
        auto him = granpa->get<EnemyAIGrandpa>();
        armHunter(*him);
        him->newNav();
        him->playerGetCaught = false;
        him->stopWalk = false;
    });

    step("newDay: hexinaRestartReal", [&] { gameController->get<hexinaRestartReal>()->playerDead = false; });
    step("newDay: granpaRestartReal", [&] { gameController->get<granpaRestartReal>()->playerDead = false; });
    step("newDay: ticketRobot", [&] { ticketRobot->get<TicketRobotScript>()->setEnabled(true); });
    game::switchGuarded(*this, "newDay: Duskmaid", Duskmaid, stored(game::keys::kDuskmaidOnOff) == 0);
    step("newDay: Crow", [&] {
        // A crow that has died is not switched on again on later mornings.
        if (!gameController->get<FireplaceTimer>()->crowDead) Crow->setActive(true);
    });
    // Asks for the next advert now, so that one may be ready when dayExtras wants it on a later
    // morning.
    engine::adverts().loadInterstitial();
}

ENGINE_REGISTER(StartNewDay);
