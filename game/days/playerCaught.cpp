/*
 * Turns a raised request flag into a running capture sequence that finishes by starting the end of
 * the day. On each frame update runs the optional gaze tick, then startCapture, the zoom and the
 * view turn. startCapture sets the latch playerLostLife and starts the coroutine that belongs to
 * the request. The coroutine holds the player through the shared helpers, waits, clears the
 * requests, frees the latch and calls ToEndDay. Requests stay raised while their capture runs,
 * because viewTurn reads them to keep the view on the catcher.
 */
#include "game/days/playerCaught.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "game/days/EndDay.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/items/InventorySystem.h"
#include "game/items/PickUpSystem.h"
#include "game/items/disableText.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/soundEffects.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr float kZoomedFOV = 30.0f;
// From a field of view of 60 degrees the zoom would take (60 - 30) / 100 = 0.3 seconds.
constexpr float kZoomRate = 100.0f;  // degrees per second
// The catch plays out this long before the end of the day; a strike drops the body first.
constexpr float kPlayerCaughtStrikeWait = 0.8f;
// Runs from the last beat of a catch: a strike takes 0.8 + 2.8 = 3.6 seconds in all, the monster
// 1.3 + 2.8 = 4.1, and a shot 2.8 alone.
constexpr float kCatchWait = 2.8f;
constexpr float kMonsterWait = 1.3f;
constexpr float kFallWait = 2.2f;
constexpr float kGazeTintTime = 3.0f;  // real seconds
// Compared with the scaled timer, so factor 1 kills after about 5 seconds of gaze, 3 after 1.7, 4
// after 1.25 and 6 after 0.83.
constexpr float kGazeKillsAt = 5.0f;

// The gaze timer's speed by "DifficultyData"; any other value leaves it at 0 and the gaze never kills.
float gazeFactor(int difficulty, float unchanged) {
    switch (difficulty) {
        case 0:
            return 1.0f;
        case 1:
            return 3.0f;
        case 2:
            return 4.0f;
        case 3:
            return 6.0f;
        case 4:
            return 1.0f;
        default:
            // This is the value the field held before start, so an unlisted difficulty keeps what
            // the scene gave it.
            return unchanged;
    }
}

}  // namespace

// Runs one action under the guard, with `where` as its label in the log. The lambdas passed in
// capture locals by reference, so the action must be finished before step returns; hunterCatch
// reads its result straight afterwards.
template <class Fn>
void playerCaught::step(const char* where, Fn&& fn) {
    game::guardedStep(*this, where, std::forward<Fn>(fn));
}

void playerCaught::describe(engine::Schema<playerCaught>& s) {
    s.field("hexinaTakePlayer", &playerCaught::hexinaTakePlayer)
        .field("granpaTakePlayer", &playerCaught::granpaTakePlayer)
        .field("monsterTakePlayer", &playerCaught::monsterTakePlayer)
        .field("playerFallDead", &playerCaught::playerFallDead)
        .field("duskmaidTakePlayer", &playerCaught::duskmaidTakePlayer)
        .field("playerIsShot", &playerCaught::playerIsShot)
        .field("playerLostLife", &playerCaught::playerLostLife)
        .field("startFOV", &playerCaught::startFOV)
        .field("stopFOV", &playerCaught::stopFOV)
        .field("soundPlaying", &playerCaught::soundPlaying)
        .field("faceDuskmaidDiffTime", &playerCaught::faceDuskmaidDiffTime)
        .field("DuskmaidSeeTimer", &playerCaught::DuskmaidSeeTimer)
        .field("teddyInVagga", &playerCaught::teddyInVagga)
        .field("testFacingDuskmaid", &playerCaught::testFacingDuskmaid)
        .field("playerLife", &playerCaught::playerLife)
        .field("hexina", &playerCaught::hexina)
        .field("granpa", &playerCaught::granpa)
        .field("hexinaEye", &playerCaught::hexinaEye)
        .field("granpaEye", &playerCaught::granpaEye)
        .field("monsterEye", &playerCaught::monsterEye)
        .field("duskmaidEye", &playerCaught::duskmaidEye)
        .field("PlayerNeck", &playerCaught::PlayerNeck)
        .field("speedTurnDuskmaid", &playerCaught::speedTurnDuskmaid)
        .field("playerEye", &playerCaught::playerEye)
        .field("speed", &playerCaught::speed)
        .field("duskmaid", &playerCaught::duskmaid)
        .field("joystick", &playerCaught::joystick)
        .field("swipe", &playerCaught::swipe)
        .field("duckaKnapp", &playerCaught::duckaKnapp)
        .field("optionButton", &playerCaught::optionButton)
        .field("pickUpButton", &playerCaught::pickUpButton)
        .field("OpenDoorButton", &playerCaught::OpenDoorButton)
        .field("ShootButton", &playerCaught::ShootButton)
        .field("mittenring", &playerCaught::mittenring)
        .field("allBedButtons", &playerCaught::allBedButtons)
        .field("bedButton1", &playerCaught::bedButton1)
        .field("bedButton2", &playerCaught::bedButton2)
        .field("bedButton3", &playerCaught::bedButton3)
        .field("lockpickButton", &playerCaught::lockpickButton)
        .field("beartrapButton", &playerCaught::beartrapButton)
        .field("footstepScriptHolder", &playerCaught::footstepScriptHolder)
        .field("player", &playerCaught::player)
        .field("dooropener", &playerCaught::dooropener)
        .field("seeHolder", &playerCaught::seeHolder)
        .field("soundHolder", &playerCaught::soundHolder)
        .field("gameController", &playerCaught::gameController)
        .field("playerSeeDuskmaidAnim", &playerCaught::playerSeeDuskmaidAnim)
        .field("splashAttackSound", &playerCaught::splashAttackSound)
        .field("bloodScreenDuskmaid", &playerCaught::bloodScreenDuskmaid)
        .op("ToEndDay", &playerCaught::ToEndDay)
        .op("faceDuskmaid", &playerCaught::faceDuskmaid);
}

void playerCaught::start() {
    playerStop = engine::find(game::names::kMainCamera);
    // Fetched by type name and kept as a plain Behaviour, since lookOff needs no more than to
    // switch it off.
    playerStopscript = playerStop->get(game::types::kCameraFollowExample).as<engine::Behaviour>();
    // The setting is read once here; a difficulty changed later does not reach the gaze by itself.
    faceDuskmaidDiffTime =
        gazeFactor(engine::settings().getInt(game::keys::kDifficulty), faceDuskmaidDiffTime);
}

void playerCaught::update() {
    // Comes before startCapture, so a gaze that passes its limit in this tick is taken up as a
    // capture in the same frame.
    if (testFacingDuskmaid) faceDuskmaid();
    startCapture();
    catchZoom();
    viewTurn();
}

void playerCaught::startCapture() {
    // Requests raised during a capture start nothing while the latch is set, and the running
    // sequence drops them when it clears the flags at its end.
    if (playerLostLife) return;
    // The day is already lost: a catch or a shot that lands while it ends is no second capture.
    // A fall raised meanwhile still plays, as it would have after any capture.
    if (dayEnding()) clearRequests();
    using Sequence = engine::Routine (playerCaught::*)();
    // Checked in this order; when several stand at once the first one wins.
    struct Capture {
        bool playerCaught::*request;
        Sequence sequence;
        const char* name;  // what the trace calls it
    };
    const Capture requests[] = {
        {&playerCaught::hexinaTakePlayer, &playerCaught::faceHexina, "hexinaTakePlayer"},
        {&playerCaught::granpaTakePlayer, &playerCaught::faceGranpa, "granpaTakePlayer"},
        {&playerCaught::monsterTakePlayer, &playerCaught::faceMonster, "monsterTakePlayer"},
        {&playerCaught::playerFallDead, &playerCaught::fallingDead, "playerFallDead"},
        {&playerCaught::duskmaidTakePlayer, &playerCaught::duskmaidKill, "duskmaidTakePlayer"},
        {&playerCaught::playerIsShot, &playerCaught::playerGetShot, "playerIsShot"},
    };
    for (const auto& [request, sequence, name] : requests) {
        if (!(this->*request)) continue;
        // The request itself stays raised, so without the latch the next frame would start the
        // same capture again.
        playerLostLife = true;
        engine::trace().emit("capture", name);
        startRoutine((this->*sequence)());
        return;
    }
}

bool playerCaught::dayEnding() const {
    // A missing controller, or one without EndDay, counts as a day that is not ending, so captures
    // still run.
    if (!gameController) return false;
    const auto dayEnd = gameController->get<EndDay>();
    return dayEnd && dayEnd->enDayStart;
}

void playerCaught::catchZoom() {
    if (!startFOV) return;
    auto camera = playerStop->get<engine::Camera>();
    // The limit is tested before the step, so the view can end slightly below 30: at 60 frames per
    // second a step is about 1.7 degrees, and 30.5 becomes 28.8 before the next frame stops the
    // zoom. Once stopFOV is set, a later startFOV does not narrow the view any more.
    if (camera->fieldOfView <= kZoomedFOV) {
        stopFOV = true;
        startFOV = false;
    } else if (!stopFOV) {
        camera->fieldOfView -= engine::time().deltaTime() * kZoomRate;
    }
}

void playerCaught::viewTurn() {
    const std::pair<bool playerCaught::*, Object playerCaught::*> catchers[] = {
        {&playerCaught::hexinaTakePlayer, &playerCaught::hexinaEye},
        {&playerCaught::granpaTakePlayer, &playerCaught::granpaEye},
        {&playerCaught::monsterTakePlayer, &playerCaught::monsterEye},
    };
    // Goes by the requests and not by the latch, so the turn goes on for as long as a flag stands.
    // The fall, the shot and the ghost have no entry: the first two leave the view alone, and the
    // ghost's turn is made in faceDuskmaid.
    for (const auto& [request, eye] : catchers) {
        if (!(this->*request)) continue;
        // The head-bob clips would turn the view back.
        playerEye->get<engine::Animation>()->setEnabled(false);
        turnTowards(this->*eye);
    }
}

void playerCaught::turnTowards(const Object& eye) {
    // Speed times frame time is the turn allowed in this frame: 2 radians per second over 0.02
    // seconds gives 0.04 radians.
    game::faceTurn(playerEye->transform(), eye->transform().position(), speed * engine::time().deltaTime());
}

void playerCaught::ToEndDay() {
    // The sequences clear their requests and free the latch before they come here. Once EndDay has
    // raised its own flag, dayEnding takes over from the latch and keeps new catches out.
    step("gameController: EndDay", [&] { startRoutine(gameController->get<EndDay>()->endDay()); });
}

void playerCaught::faceDuskmaid() {
    // With the teddy in place the whole tick is skipped: no tint, no turn, no hold and no time
    // added.
    if (teddyInVagga) return;
    const float dt = engine::time().deltaTime();
    playerSeeDuskmaidAnim->get<engine::Animation>()->play(game::clips::kLookAtDuskmaid);
    bloodScreenDuskmaid->crossFadeColor({1, 1, 1, 1}, kGazeTintTime, /*ignoreTimeScale=*/true,
                                        /*useAlpha=*/true);
    // At factor 4 and 0.02 seconds a frame each tick adds 0.08, so the limit of 5 is passed on the
    // 63rd tick, after about 1.26 seconds. Within this class the timer goes back to zero only in
    // duskmaidKill, so separate looks add up.
    DuskmaidSeeTimer += dt * faceDuskmaidDiffTime;
    if (DuskmaidSeeTimer > kGazeKillsAt) duskmaidTakePlayer = true;
    // The clips would work against the turn below; duskmaidKill switches them on again.
    playerEye->get<engine::Animation>()->setEnabled(false);
    // View and neck each turn from where they face; both are worked out before either moves.
    const float maxTurn = speedTurnDuskmaid * dt;
    const engine::Vec3 eyeAt = duskmaidEye->transform().position();
    auto& view = playerEye->transform();
    auto& neck = PlayerNeck->transform();
    const engine::Vec3 viewAlong =
        engine::math::rotateTowards(view.forward(), eyeAt - view.position(), maxTurn, 0.0f);
    const engine::Vec3 neckAlong =
        engine::math::rotateTowards(neck.forward(), eyeAt - neck.position(), maxTurn, 0.0f);
    game::lookAlong(view, viewAlong);
    game::lookAlong(neck, neckAlong);
    player->get<FPSControllerNEW>()->duskmaidAttack();
}

// --- the parts the sequences share ---------------------------------------------------------------
// Each action is a step of its own: a scene reference that is missing is logged and the capture
// still plays out to the end of the day, or the player would stand frozen for good.

void playerCaught::freeze() {
    step("footstepScriptHolder", [&] { footstepScriptHolder->get<Footsteps>()->stopwalk(); });
    step("player", [&] {
        auto controller = player->get<FPSControllerNEW>();
        // No sequence here puts the speeds back, so freeing the latch does not by itself let the
        // player walk again.
        controller->forwardSpeed = 0.0f;
        controller->backwardSpeed = 0.0f;
        controller->sidestepSpeed = 0.0f;
    });
}

void playerCaught::moveControlsOff() {
    // Each control is switched under its own guard, so one missing reference does not leave the
    // others on screen.
    for (const Object* control : {&joystick, &swipe, &duckaKnapp, &optionButton})
        game::switchGuarded(*this, "controls", *control, false);
}

void playerCaught::actionControlsOff(bool beartrapToo) {
    for (const Object* control : {&pickUpButton, &OpenDoorButton, &mittenring, &ShootButton, &allBedButtons,
                                  &bedButton1, &bedButton2, &bedButton3, &lockpickButton})
        game::switchGuarded(*this, "controls", *control, false);
    // Only the shot passes true; the other sequences leave this button as it is.
    if (beartrapToo) game::switchGuarded(*this, "beartrapButton", beartrapButton, false);
}

void playerCaught::lookOff() {
    // Left on, the look component could go on steering the camera while viewTurn pulls the view to
    // the catcher.
    step("playerStopscript", [&] { playerStopscript->setEnabled(false); });
}

void playerCaught::takeHand() {
    lookSystemsIdle();
    dropHand();
    closeTexts();
}

void playerCaught::lookSystemsIdle() {
    // The sequences do not set these flags back, so both systems stay idle after the latch is
    // free, until the day's reset.
    step("dooropener", [&] { dooropener->get<OpenDoorsSystem>()->playerTaken = true; });
    step("seeHolder", [&] { seeHolder->get<PickUpSystem>()->playerTaken = true; });
}

void playerCaught::dropHand() {
    step("gameController: InventorySystem", [&] { gameController->get<InventorySystem>()->DropObject(); });
}

void playerCaught::closeTexts() {
    step("gameController: disableText", [&] { gameController->get<disableText>()->closeAllObjectsTexts(); });
}

void playerCaught::nightmareSound() {
    // The flag goes up even when the setting keeps the sound off, so the setting is looked at once
    // and later calls return here until the flag is lowered. This class does not lower it.
    if (soundPlaying) return;
    soundPlaying = true;
    if (engine::settings().getInt(game::keys::kNightmareOnOff) == 1)
        step("soundHolder", [&] { soundHolder->get<soundEffects>()->playerCaughtNightmare(); });
}

void playerCaught::managersCaptureRuns() {
    // Both managers are told, whichever catcher it was, and each in its own step so that one
    // missing manager does not keep the news from the other.
    step("gameController: hexinaRestartReal",
         [&] { gameController->get<hexinaRestartReal>()->playerDead = true; });
    step("gameController: granpaRestartReal",
         [&] { gameController->get<granpaRestartReal>()->playerDead = true; });
}

void playerCaught::ghostHides() {
    step("duskmaid", [&] { duskmaid->get<EnemyAIDuskmaid>()->playerIsDead = true; });
}

void playerCaught::bodyFalls() {
    step("player", [&] { player->get<FPSControllerNEW>()->PlayerGetsCaught(); });
}

// Leaves playerFallDead alone: a fall raised during a hunter's catch is still standing when the
// latch is freed, and startCapture then plays it.
void playerCaught::clearRequests() {
    playerIsShot = false;
    hexinaTakePlayer = false;
    granpaTakePlayer = false;
    monsterTakePlayer = false;
    duskmaidTakePlayer = false;
}

void playerCaught::eyeAnimation(bool on) {
    step("playerEye", [&] { playerEye->get<engine::Animation>()->setEnabled(on); });
}

// --- the sequences ---------------------------------------------------------------------------------

engine::Routine playerCaught::faceHexina() {
    // There is no co_await here, so this is an ordinary function that hands back the routine made
    // by hunterCatch. That gives it the signature the request table needs.
    return hunterCatch(hexinaEye, hexina);
}

engine::Routine playerCaught::faceGranpa() {
    return hunterCatch(granpaEye, granpa);
}

// Takes the first turn of the view itself; viewTurn carries on each frame until catcherLets clears
// the request. All of it happens before the caller's first wait.
void playerCaught::catcherHolds(const Object& eye) {
    step("view", [&] { turnTowards(eye); });
    freeze();
    ghostHides();
    moveControlsOff();
    lookOff();
    actionControlsOff(false);
    takeHand();
    nightmareSound();
}

void playerCaught::catcherLets() {
    // The order matters to whoever adds a wait here: with the latch free and the request still
    // standing, the next update would start the same capture again. The view's clips also need the
    // request gone, or viewTurn would switch them off in the next frame.
    clearRequests();
    playerLostLife = false;
    eyeAnimation(true);
    ToEndDay();
}

// Both references are taken by value, so the suspended routine holds its own copies across the
// waits.
engine::Routine playerCaught::hunterCatch(Object eye, Object catcher) {
    catcherHolds(eye);
    bool strikes = false;
    // If the catcher or its blackboard is missing, strikes stays false and the plain form of 2.8
    // seconds plays.
    step("catcher", [&] { strikes = catcher->get<game::HunterBlackboard>()->playerCaughtLastTime; });
    if (strikes) {
        // The blow: he falls, and the managers learn of the capture now rather than at the day's end.
        co_await engine::seconds(kPlayerCaughtStrikeWait);
        bodyFalls();
        managersCaptureRuns();
    }
    co_await engine::seconds(kCatchWait);
    catcherLets();
}

engine::Routine playerCaught::faceMonster() {
    step("splashAttackSound", [&] { get<engine::AudioSource>()->playOneShot(splashAttackSound); });
    catcherHolds(monsterEye);
    // Built like a hunter's strike with a longer lead: the body falls and the managers hear of it
    // at 1.3 seconds, and the day's end begins at 4.1.
    co_await engine::seconds(kMonsterWait);
    bodyFalls();
    managersCaptureRuns();
    co_await engine::seconds(kCatchWait);
    catcherLets();
}

engine::Routine playerCaught::fallingDead() {
    // The ghost does not hide for a fall, and the fall plays no capture sound.
    freeze();
    moveControlsOff();
    actionControlsOff(false);
    lookOff();
    dropHand();
    lookSystemsIdle();
    // Each hunter hears of the fall in a step of its own, before the wait, so both know while the
    // body is still going down.
    step("hexina", [&] { hexina->get<EnemyAIHexina>()->playerFallDead(); });
    step("granpa", [&] { granpa->get<EnemyAIGrandpa>()->playerFallDead(); });
    closeTexts();
    managersCaptureRuns();
    co_await engine::seconds(kFallWait);
    // The latch is freed ahead of the flags, which is harmless only because no co_await stands
    // between them: update cannot run until both are done. A wait added here would let the
    // standing fall request start over.
    playerLostLife = false;
    // Only the fall's own sequence clears a fall request.
    playerFallDead = false;
    clearRequests();
    eyeAnimation(true);
    ToEndDay();
}

engine::Routine playerCaught::playerGetShot() {
    // The ghost is told to hide at once, unlike in duskmaidKill.
    freeze();
    ghostHides();
    moveControlsOff();
    lookOff();
    actionControlsOff(true);
    takeHand();
    managersCaptureRuns();
    nightmareSound();
    bodyFalls();
    co_await engine::seconds(kCatchWait);
    // The view's clip animation keeps whatever state it had.
    clearRequests();
    playerLostLife = false;
    ToEndDay();
}

engine::Routine playerCaught::duskmaidKill() {
    freeze();
    step("hexina", [&] { hexina->get<EnemyAIHexina>()->duskmaidGetPlayer = true; });
    step("granpa", [&] { granpa->get<EnemyAIGrandpa>()->duskmaidGetPlayer = true; });
    // The gaze tick has switched these clips off. The ghost has no entry in viewTurn, so nothing
    // there turns them off again during the sequence.
    eyeAnimation(true);
    moveControlsOff();
    lookOff();
    actionControlsOff(false);
    takeHand();
    managersCaptureRuns();
    bodyFalls();
    // She hides only once the body has fallen.
    ghostHides();
    co_await engine::seconds(kCatchWait);
    // Left above 5, the timer would raise the request again on the very next gaze tick, for
    // example at 5.1 after any positive addition.
    DuskmaidSeeTimer = 0.0f;
    clearRequests();
    playerLostLife = false;
    // The gaze tick started this clip, and this is where the class stops it.
    step("playerSeeDuskmaidAnim",
         [&] { playerSeeDuskmaidAnim->get<engine::Animation>()->stop(game::clips::kLookAtDuskmaid); });
    ToEndDay();
}

ENGINE_REGISTER(playerCaught);
