/*
 * Ends a day after a capture or death and sets the house up for the next one. The endDay routine
 * darkens the screen, stops the hunt and the sounds, resets player, hunters, monster and fire,
 * then goes on to nextMorning or, on the last day, to GameOver. enDayStart keeps a second day end
 * out while the first is waiting. Apart from this, start places the hunters and the monster, and
 * update drives the blood screen and its music from FadingBlood.
 */
#include "game/days/EndDay.h"

#include <utility>

#include "engine/animation/LookAtMotor.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/services/Adverts.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/days/playerDead.h"
#include "game/days/resetDay.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/MathissControls.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/backgroundSound.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/fadeUpDownTeddyMusic.h"
#include "game/house/furnitureControlls.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/hunters/GranpaFootstep.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/items/PickUpSystem.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/playerCrawl.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr float kGazeVolume = 0.7f;
// From silence the music needs 1.75 s to reach 0.7, and at the slower fall 7 s to get back to
// nothing.
constexpr float kGazeRise = 0.4f;  // volume per second while she looks
constexpr float kGazeFall = 0.1f;  // and after
constexpr float kBloodFade = 2.0f;
// Goes into the timer of both hunters through dayReset.
constexpr float kEndDayHunterWait = 20.0f;
// A float, to match the comparison with DayCounter in endDay.
constexpr float kEndDayLastDay = 5.0f;

// What the day leaves lying about; one of each name goes per day end.
constexpr const char* kEndDayLeftOvers[] = {"PlayerRagdoll(Clone)", "GranpaRagdollShoot(Clone)",
                                            "HexinaRagdollShoot(Clone)", "Shotgun(Clone)", "BearTrap(Clone)"};

// Raises one of the two flags and leaves the other as it is; the fader component does the actual
// change of volume. The reference is used unchecked, so callers run it inside a step.
void fade(const engine::Ref<engine::GameObject>& ambience, bool up) {
    auto fader = ambience->get<::backgroundSound>();
    (up ? fader->fadeUp : fader->fadeDown) = true;
}

}  // namespace

// Runs one piece of work through guardedStep with this component as owner and where as the label
// for the log. The callables capture locals by reference and endDay reads lastDay straight
// afterwards, so they have to run before step returns.
template <class Fn>
void EndDay::step(const char* where, Fn&& fn) {
    game::guardedStep(*this, where, std::forward<Fn>(fn));
}

void EndDay::describe(engine::Schema<EndDay>& s) {
    s.field("enDayStart", &EndDay::enDayStart)
        .field("FadingBlood", &EndDay::FadingBlood)
        .field("blackScreenTexture", &EndDay::blackScreenTexture)
        .field("gameController", &EndDay::gameController)
        .field("daysCountHolder", &EndDay::daysCountHolder)
        .field("Player", &EndDay::Player)
        .field("playerCam", &EndDay::playerCam)
        .field("playerHead", &EndDay::playerHead)
        .field("ScreenSwipe", &EndDay::ScreenSwipe)
        .field("swipe", &EndDay::swipe)
        .field("PlayerSpawnPosition_1", &EndDay::PlayerSpawnPosition_1)
        .field("shootButtonHolder", &EndDay::shootButtonHolder)
        .field("playerHukarSigButton", &EndDay::playerHukarSigButton)
        .field("PickUpHolder", &EndDay::PickUpHolder)
        .field("DoorHolder", &EndDay::DoorHolder)
        .field("hexina", &EndDay::hexina)
        .field("granpa", &EndDay::granpa)
        .field("hexinaStartPos1", &EndDay::hexinaStartPos1)
        .field("granpaStartPos1", &EndDay::granpaStartPos1)
        .field("hexinaEye", &EndDay::hexinaEye)
        .field("granpaEye", &EndDay::granpaEye)
        .field("boneControllerHexina", &EndDay::boneControllerHexina)
        .field("boneControllerGranpa", &EndDay::boneControllerGranpa)
        .field("granpaWeapon", &EndDay::granpaWeapon)
        .field("monster", &EndDay::monster)
        .field("monsterStartPos1", &EndDay::monsterStartPos1)
        .field("duskmaid", &EndDay::duskmaid)
        .field("bobHuntMusicHolder", &EndDay::bobHuntMusicHolder)
        .field("teddyMusicHolder", &EndDay::teddyMusicHolder)
        .field("backgroundSound", &EndDay::backgroundSound)
        .field("backgroundSoundOutside", &EndDay::backgroundSoundOutside)
        .field("FireplaceHolder", &EndDay::FireplaceHolder)
        .field("Fire", &EndDay::Fire)
        .field("Crow", &EndDay::Crow)
        .field("bedButton1", &EndDay::bedButton1)
        .field("bedButton2", &EndDay::bedButton2)
        .field("bedButton3", &EndDay::bedButton3)
        .field("NPoints", &EndDay::NPoints)
        .optional("filled by the day's end with the markers it removes")
        .field("noHexina_Granpa", &EndDay::noHexina_Granpa)
        .field("bloodScreenTexture", &EndDay::bloodScreenTexture)
        .field("fadeUpMusic", &EndDay::fadeUpMusic);
}

// Every step stands on its own: a missing scene reference is logged and the day still ends, or
// `enDayStart` would stay set and no later capture could end a day again.
engine::Routine EndDay::endDay() {
    // A second capture during the waits below ends here without effect. The flag goes up before
    // the first wait, so two day ends cannot overlap.
    if (enDayStart) co_return;
    // Requested this early so that the advert has the length of the day's end to load.
    engine::adverts().loadInterstitial();
    // update sees this on its next frame and lets the blood screen and the music go down while the
    // black comes up.
    FadingBlood = false;
    enDayStart = true;
    // The fade takes 0.8 s of the 1.5 s wait, so the screen has been black for about 0.7 s before
    // anything is moved or removed.
    step("blackScreenTexture", [&] { blackScreenTexture->crossFadeAlpha(1.0f, 0.8f, false); });
    co_await engine::seconds(1.5f);

    stopTheDay();
    co_await engine::seconds(2.0f);

    // Starts 3.5 s after the capture. From here to the end there is no further wait, so the whole
    // reset happens in one go behind the black screen.
    resetPlayer();
    placeHunters();
    resetHunters();
    game::switchGuarded(*this, "granpaWeapon", granpaWeapon, true);
    step("monster", [&] { resetMonster(); });
    // Started as a routine of its own on this component; the day's end does not wait for it.
    step("duskmaid", [&] { startRoutine(duskmaid->get<EnemyAIDuskmaid>()->startDuskmaid()); });
    step("boneControllerHexina",
         [&] { boneControllerHexina->get<engine::LookAtMotor>()->setEnabled(false); });
    step("boneControllerGranpa",
         [&] { boneControllerGranpa->get<engine::LookAtMotor>()->setEnabled(false); });
    step("Player", [&] {
        auto capsule = Player->get<engine::CharacterController>();
        // Puts the capsule back to its standing measures. With height 2.55 around a centre at 0.52
        // it reaches from -0.755 to 1.795 in the player's own space, so height and centre must be
        // changed together or the player sinks or floats.
        capsule->slopeLimit = 50.0f;
        capsule->stepOffset = 0.09f;
        capsule->skinWidth = 0.1f;
        capsule->radius = 0.2f;
        capsule->height = 2.55f;
        capsule->center = engine::Vec3(0.0f, 0.52f, 0.0f);
    });
    step("bobHuntMusicHolder", [&] {
        auto huntMusic = bobHuntMusicHolder->get<fadeUpDownHexinaHunt>();
        // Cleared in stopTheDay as well; the 2 s wait lies between, and the hunters are disabled
        // only in resetHunters, so a hunt could have been reported again.
        huntMusic->hexinaHunting = false;
        huntMusic->granpaHunting = false;
    });
    step("gameController: furnitureControlls",
         [&] { startRoutine(gameController->get<furnitureControlls>()->cleanUp()); });
    step("FireplaceHolder", [&] { putOutFire(); });
    // Lowered before the last day is decided, so that both ways out, GameOver and nextMorning,
    // leave it clear.
    enDayStart = false;
    // The markers are collected into a list first and destroyed afterwards, so the search is over
    // before objects start to go. They lead the hunters to noises of the day that has ended.
    NPoints = engine::findAllWithTag(game::tags::kNoiseObject);
    for (const auto& marker : NPoints) engine::destroy(marker);

    // Exact comparison: the counter only ever holds whole days.
    bool lastDay = false;
    // If the counter cannot be read, lastDay stays false and the game goes on with another
    // morning. A DayCounter of 5 gives game over, 4 a new day.
    step("gameController: StartNewDay",
         [&] { lastDay = gameController->get<StartNewDay>()->DayCounter == kEndDayLastDay; });
    if (lastDay) {
        step("bobHuntMusicHolder",
             [&] { bobHuntMusicHolder->get<fadeUpDownHexinaHunt>()->playerGameOver = true; });
        startRoutine(GameOver());
        // Skips nextMorning: after the last day the player is not put back in the house and the
        // counter does not move on.
        co_return;
    }
    nextMorning();
}

// Quiets the day while the screen is black. Both restart managers are told of the death here,
// before the hunters themselves are reset 2 s later. The two ambiences both go down; nextMorning
// brings back only the indoor one.
void EndDay::stopTheDay() {
    step("gameController: hexinaRestartReal",
         [&] { gameController->get<hexinaRestartReal>()->playerDead = true; });
    step("gameController: granpaRestartReal",
         [&] { gameController->get<granpaRestartReal>()->playerDead = true; });
    step("backgroundSound", [&] { fade(backgroundSound, false); });
    step("backgroundSoundOutside", [&] { fade(backgroundSoundOutside, false); });
    step("bobHuntMusicHolder", [&] {
        auto huntMusic = bobHuntMusicHolder->get<fadeUpDownHexinaHunt>();
        huntMusic->hexinaHunting = false;
        huntMusic->granpaHunting = false;
    });
    step("teddyMusicHolder", [&] { teddyMusicHolder->get<fadeUpDownTeddyMusic>()->playerCaught = true; });
    // A capture switched the camera object off with the body's fall.
    step("ScreenSwipe", [&] {
        // Switched on first, then turned level, so that the next day does not begin with the pitch
        // the player had when caught.
        ScreenSwipe->setActive(true);
        ScreenSwipe->get<CameraFollowExample>()->rotationx = 0.0f;
    });
    for (const char* name : kEndDayLeftOvers)
        if (auto left = engine::find(name)) engine::destroy(left);
}

// Undoes what a capture, a trap or a ride can leave on the player: camera angle, movement, the
// taken and stuck flags, and size. It does not move him; that is left to nextMorning.
void EndDay::resetPlayer() {
    step("playerCam", [&] { playerCam->get<engine::Camera>()->fieldOfView = 60.0f; });
    game::switchGuarded(*this, "swipe", swipe, true);
    step("playerCam", [&] { playerCam->transform().setLocalRotation(engine::math::identity()); });
    step("Player", [&] {
        auto controller = Player->get<FPSControllerNEW>();
        // Comes before the movement reset, so that a player who was being held is let go first.
        game::releaseHeldPlayer(*controller);
        controller->resetPlayerMovement();
        controller->onElevator = false;
    });
    step("gameController: MathissControls",
         [&] { gameController->get<MathissControls>()->playerUnderHiss = false; });
    step("playerHead", [&] { playerHead->transform().setLocalRotation(engine::math::identity()); });
    step("PickUpHolder", [&] { PickUpHolder->get<PickUpSystem>()->playerTaken = false; });
    step("DoorHolder", [&] { DoorHolder->get<OpenDoorsSystem>()->playerTaken = false; });
    step("Player", [&] { Player->get<playerCaught>()->soundPlaying = false; });
    step("playerHukarSigButton", [&] { playerHukarSigButton->get<playerCrawl>()->playerIsStuck = false; });
    // The scale that start recorded, so a change of size during the day does not carry over.
    step("Player", [&] { Player->transform().setLocalScale(playerScale_); });
    game::switchGuarded(*this, "shootButtonHolder", shootButtonHolder, true);
}

// Only the hunters who play under the current setting are moved to their start points. The setting
// is read afresh at each day's end.
void EndDay::placeHunters() {
    const int hunters = engine::settings().getInt(game::keys::kHunters);
    if (game::hexinaPlays(hunters)) step("hexina", [&] { game::putHunterAt(hexina, hexinaStartPos1); });
    if (game::granpaPlays(hunters)) step("granpa", [&] { game::putHunterAt(granpa, granpaStartPos1); });
}

// The part of the reset that both hunters share; resetHunters adds what belongs to one of them. A
// new flag in the blackboard that must not last overnight should be cleared here, or both hunters
// keep it.
void EndDay::dayReset(game::HunterBlackboard& hunter) {
    hunter.attackingPlayer = false;
    hunter.huntPlayer = false;
    // Disabled, they stand still until the morning arms them.
    hunter.setEnabled(false);
    hunter.dontHitPlayer = false;
    hunter.HexinaGonnaSmack = false;
    hunter.hexinaHearObject = false;
    hunter.waypointStop = true;
    // 20 s, loaded while the hunter is disabled, so his own script cannot count it down before he
    // is enabled again.
    hunter.timer = kEndDayHunterWait;
    hunter.seePlayerTimer = false;
    hunter.resetSafeTimer = false;
    hunter.HexinaMoving = false;
    hunter.monsterGetPlayer = false;
    hunter.duskmaidGetPlayer = false;
    hunter.walkingWater = false;
    // The navigation component is switched on although the hunter's script was just disabled; a
    // stun or a fall may have left it off, and it has to be ready for the morning.
    hunter.navComponent->setEnabled(true);
    hunter.hexinaIsFollow = false;
    hunter.getStunned = false;
    hunter.playerHaveTeddy = false;
    hunter.playerStandBed = false;
}

void EndDay::resetHunters() {
    // Both, whichever of them plays.
    step("hexina", [&] {
        auto her = hexina->get<EnemyAIHexina>();
        dayReset(*her);
        // The flag for the other hunter's capture. Each script has one, named after the partner,
        // which is why dayReset cannot clear it.
        her->granpaGetPlayer = false;
        her->hexinaIsStunned = false;
    });
    step("hexinaEye", [&] { hexinaEye->get<EnemyEye>()->PlayerUnhideShadow(); });
    // Called after the hunter's own flags are reset, so the manager starts the new day from a
    // clean state.
    step("gameController: hexinaRestartReal", [&] { gameController->get<hexinaRestartReal>()->newDay(); });

    step("granpa", [&] {
        auto him = granpa->get<EnemyAIGrandpa>();
        dayReset(*him);
        him->hexinaGetPlayer = false;
        him->granpaSleeping = false;
        him->granpaIsStunned = false;
        him->granpaWillShoot = false;
        // A shot still in flight belongs to the day that ended.
        if (auto gun = him->animationHolder ? him->animationHolder->get<GranpaFootstep>()
                                            : engine::Ref<GranpaFootstep>()) {
            // gun is empty when the hunter has no animationHolder or the holder no GranpaFootstep;
            // these three lines are then skipped and the rest of the reset stands.
            gun->shoot = false;
            gun->bulletHit = false;
            gun->shootHitTime = 0.0f;
        }
    });
    step("granpaEye", [&] { granpaEye->get<EnemyEyeGranpa>()->PlayerUnhideShadow(); });
    step("gameController: granpaRestartReal", [&] {
        auto hisManager = gameController->get<granpaRestartReal>();
        // Set before newDay, so that the manager already knows he is armed when it starts his day.
        // endDay switches granpaWeapon itself back on.
        hisManager->granpaHoldWeapon = true;
        hisManager->newDay();
    });
}

// Makes the monster harmless until its own script takes it up again: hunt and hit states cleared,
// collider off, and the tag removed so that searches by tag pass it over. Its position is not
// changed here.
void EndDay::resetMonster() {
    auto brain = monster->get<MoatMonsterControls>();
    brain->huntPlayer = false;
    brain->playerDead = false;
    brain->huntingPlayer = false;
    brain->hitByGun = false;
    brain->animPlayed = false;
    brain->hitByGunTimer = 0.0f;
    monster->get<engine::Collider>()->setEnabled(false);
    monster->tag = game::tags::kUntagged;
}

void EndDay::putOutFire() {
    auto fireplace = FireplaceHolder->get<FireplaceTimer>();
    fireplace->fireIsStarted = false;
    fireplace->fireTimer = 0.0f;
    Fire->setActive(false);
    // The crow returns only if it was not killed; crowDead is read and never reset here, so a dead
    // crow stays gone on later days.
    if (!fireplace->crowDead) Crow->setActive(true);
}

// Places the player, lets him stand up and starts the next day. The order matters: he is at his
// spawn point before standUp runs, and the day is reset before the counter's routine starts.
void EndDay::nextMorning() {
    // This routine's own host goes off and on here; the step runs to its end.
    step("PlayerSpawnPosition_1",
         [&] { game::putPlayerAtSpawn(Player, PlayerSpawnPosition_1, *ScreenSwipe->get<Footsteps>()); });
    step("playerHukarSigButton", [&] { playerHukarSigButton->get<playerCrawl>()->standUp(); });
    step("gameController: resetDay", [&] { gameController->get<resetDay>()->resetDays(); });
    // Runs as a routine on this component, separate from endDay, which finishes right after this
    // method.
    step("daysCountHolder", [&] { startRoutine(daysCountHolder->get<StartNewDay>()->newDay()); });
    step("backgroundSoundOutside", [&] { fade(backgroundSoundOutside, false); });
    // Only the indoor ambience comes up, as the player wakes inside the house; the outdoor one is
    // told to stay down.
    step("backgroundSound", [&] { fade(backgroundSound, true); });
    // The bed buttons go off so that none left showing from the evening can be pressed in the
    // morning.
    for (const Object* button : {&bedButton1, &bedButton2, &bedButton3})
        game::switchGuarded(*this, "bedButton", *button, false);
}

// Started as its own routine by endDay. The pause of 1.1 s passes in black and gives the music,
// told of the game over just before, time to react.
engine::Routine EndDay::GameOver() {
    co_await engine::seconds(1.1f);
    step("gameController: playerDead", [&] { gameController->get<playerDead>()->randomGameOverScene(); });
}

// Sets the first day's positions. These lines do not go through step, so the monster, its start
// point and the blood screen have to be assigned in the scene, and the hunters too unless
// noHexina_Granpa is set.
void EndDay::start() {
    if (!noHexina_Granpa) {
        game::putHunterAt(hexina, hexinaStartPos1);
        game::putHunterAt(granpa, granpaStartPos1);
    }
    // Switched off for the move and on again afterwards, so that the monster is active only at its
    // new place.
    monster->setActive(false);
    monster->transform().setPosition(monsterStartPos1->transform().position());
    monster->transform().setRotation(monsterStartPos1->transform().rotation());
    monster->setActive(true);
    bloodScreenTexture->crossFadeAlpha(0.0f, 1.0f, false);
    // The placement needs no player; a scene without one has no day to end either.
    if (Player) playerScale_ = Player->transform().localScale();
}

// While FadingBlood is set the blood comes up and the music swells; otherwise both go down.
// Whatever raises the flag must also lower it, though endDay clears it as well.
void EndDay::update() {
    auto music = getKept(music_);
    const float dt = engine::time().deltaTime();
    if (FadingBlood) {
        // Asked again every frame, so the fade always has its full 2 s to go.
        bloodScreenTexture->crossFadeAlpha(1.0f, kBloodFade, false);
        if (!fadeUpMusic) {
            music->volume += dt * kGazeRise;
            // Clamps the overshoot of the last frame. At 0.02 s a frame the volume grows by 0.008,
            // so 0.696 becomes 0.704 and is set to 0.7. fadeUpMusic then keeps the volume there
            // for as long as the gaze lasts.
            if (music->volume > kGazeVolume) {
                music->volume = kGazeVolume;
                fadeUpMusic = true;
            }
        }
    } else {
        // Rearms the rise. If she looks again halfway through the fall, the music climbs from the
        // volume it has and does not start over from silence.
        fadeUpMusic = false;
        bloodScreenTexture->crossFadeAlpha(0.0f, kBloodFade, false);
        music->volume -= dt * kGazeFall;
    }
}

ENGINE_REGISTER(EndDay);
