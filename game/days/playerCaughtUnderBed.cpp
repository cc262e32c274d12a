/*
 * Plays the end of a day when a hunter catches the player under a bed: it fades to black, clears
 * up behind the black screen and leads into the next morning or the game over. EndDayUnderBed
 * drives it all and calls the private helpers in a fixed order with waits between them. Most
 * accesses go through step or switchGuarded under a label, which splits the reset into small
 * separate pieces. The helpers share the scene references and the hunters' flags, and some flags
 * are read early and cleared later, so the order matters. Only nextDayOrEnd looks at the day
 * count.
 */
#include "game/days/playerCaughtUnderBed.h"

#include <array>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/services/Adverts.h"
#include "game/days/EndDay.h"
#include "game/days/EndingVocabulary.h"
#include "game/days/StartNewDay.h"
#include "game/days/playerCaught.h"
#include "game/days/playerDead.h"
#include "game/days/resetDay.h"
#include "game/house/FireplaceTimer.h"
#include "game/house/OpenDoorsSystem.h"
#include "game/house/backgroundSound.h"
#include "game/house/fadeUpDownHexinaHunt.h"
#include "game/house/fadeUpDownTeddyMusic.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/items/InventorySystem.h"
#include "game/items/PickUpSystem.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/bedButton.h"
#include "game/player/bedButton2.h"
#include "game/player/bedButton3.h"
#include "game/player/bedEyes.h"
#include "game/player/bedEyes2.h"
#include "game/player/bedEyes3.h"
#include "game/player/playerCrawl.h"
#include "game/shared/SettingsKeys.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr float kPlayerCaughtUnderBedLastDay = 5.0f;
constexpr float kPlayerCaughtUnderBedHunterWait = 20.0f;
constexpr float kFadeTime = 0.2f;
constexpr float kFieldOfView = 60.0f;

// Swept by clearTheDay. The shotgun clone is also in the second list because each sweep removes at
// most one object per name, and the second sweep comes 3.1 seconds later.
constexpr const char* kPlayerCaughtUnderBedLeftOvers[] = {
    game::names::kPlayerRagdollCopy, game::ending::names::kGranpaRagdollShot,
    game::ending::names::kHexinaRagdollShot, "Shotgun(Clone)"};
constexpr const char* kLastLeftOvers[] = {"Shotgun(Clone)", "BearTrap(Clone)"};

// Destroys a single match per call and does nothing when the name isn't found, so several objects
// with the same name need several calls.
void destroyIfFound(const char* name) {
    if (auto left = engine::find(name)) engine::destroy(left);
}

// Copies the world position and rotation only; parent and scale stay as they were. Neither
// reference is checked here, so the caller wraps the call in step.
void place(const engine::Ref<engine::GameObject>& who, const engine::Ref<engine::GameObject>& at) {
    who->transform().setPosition(at->transform().position());
    who->transform().setRotation(at->transform().rotation());
}

}  // namespace

// Binds each member to the name it goes by in the scene data. An optional call belongs to the
// field just before it, so the two must be moved together.
void playerCaughtUnderBed::describe(engine::Schema<playerCaughtUnderBed>& s) {
    using P = playerCaughtUnderBed;
    s.field("gameController", &P::gameController)
        .field("blackScreenTexture", &P::blackScreenTexture)
        .field("daysCountHolder", &P::daysCountHolder)
        .field("Hexina", &P::Hexina)
        .field("Granpa", &P::Granpa)
        .field("Player", &P::Player)
        .field("duskmaid", &P::duskmaid)
        .field("PlayerStartPos", &P::PlayerStartPos)
        .field("PlayerSpawnPosition_1", &P::PlayerSpawnPosition_1)
        .field("HexinaStartPos", &P::HexinaStartPos)
        .field("GranpaStartPos", &P::GranpaStartPos)
        .field("playerCam", &P::playerCam)
        .field("playerHead", &P::playerHead)
        .field("joystick", &P::joystick)
        .field("crouchButton", &P::crouchButton)
        .field("optionButton", &P::optionButton)
        .field("ScreenSwipe", &P::ScreenSwipe)
        .field("playerHukarSigButton", &P::playerHukarSigButton)
        .field("mittPrick", &P::mittPrick)
        .field("allBedButtons", &P::allBedButtons)
        .field("bedCam1Holder", &P::bedCam1Holder)
        .field("bedCam2Holder", &P::bedCam2Holder)
        .field("bedCam3Holder", &P::bedCam3Holder)
        .field("bedCam1", &P::bedCam1)
        .field("bedCam2", &P::bedCam2)
        .field("bedCam3", &P::bedCam3)
        .field("bedButton1", &P::bedButton1)
        .field("bedButton2", &P::bedButton2)
        .field("bedButton3", &P::bedButton3)
        .field("playerStop", &P::playerStop)
        .optional("found by name as the catch plays")
        .field("playerStopscript", &P::playerStopscript)
        .optional("found by name as the catch plays")
        .field("DoorHolder", &P::DoorHolder)
        .field("PickUpHolder", &P::PickUpHolder)
        .field("dropButtonHolder", &P::dropButtonHolder)
        .field("shootButtonHolder", &P::shootButtonHolder)
        .field("dropButton", &P::dropButton)
        .field("teddyMusicHolder", &P::teddyMusicHolder)
        .field("hexinaHuntMusicHolder", &P::hexinaHuntMusicHolder)
        .field("soundHolder2", &P::soundHolder2)
        .field("backgroundSound", &P::backgroundSound)
        .field("backgroundSoundOutside", &P::backgroundSoundOutside)
        .field("granpaWeapon", &P::granpaWeapon)
        .field("FireplaceHolder", &P::FireplaceHolder)
        .field("Fire", &P::Fire)
        .field("Crow", &P::Crow)
        .field("beartraps", &P::beartraps)
        .optional("filled by the catch with the traps it removes")
        .field("fadeBlackSpeed2", &P::fadeBlackSpeed2)
        .field("furnitureHolder", &P::furnitureHolder)
        .optional("nothing in play reads it")
        .op("beartrapDestroy", &P::beartrapDestroy);
}

// Passes the work and its label to game::guardedStep along with this component. A return inside
// the lambda leaves only that step, not the method around it, and resetBeds relies on this to skip
// a bed.
template <class Fn>
void playerCaughtUnderBed::step(const char* where, Fn&& fn) {
    game::guardedStep(*this, where, std::forward<Fn>(fn));
}

// The fade starts at 1.7 seconds, the clean-up at 3.7 and the player comes out at 6.7. From 6.8 on
// there are no more waits, so the rest of the reset runs in one go.
engine::Routine playerCaughtUnderBed::EndDayUnderBed() {
    // The name has to be taken now: captureName reads hexinaLookUnderBed, which resetHunter sets
    // to false later in this routine.
    engine::trace().emit(game::ending::traces::kCapture, captureName());
    engine::adverts().loadInterstitial();
    game::switchGuarded(*this, "mittPrick", mittPrick, false);
    co_await engine::seconds(1.7f);
    fadeIn();
    co_await engine::seconds(2.0f);
    clearTheDay();
    co_await engine::seconds(3.0f);
    outFromUnderBed();
    co_await engine::seconds(0.1f);

    for (const char* name : kLastLeftOvers) destroyIfFound(name);
    // Ends the block that outFromUnderBed put on doors and pick-ups 0.1 seconds earlier.
    step("DoorHolder", [&] { DoorHolder->get<OpenDoorsSystem>()->playerTaken = false; });
    step("PickUpHolder", [&] { PickUpHolder->get<PickUpSystem>()->playerTaken = false; });
    game::switchGuarded(*this, "dropButtonHolder", dropButtonHolder, true);
    game::switchGuarded(*this, "shootButtonHolder", shootButtonHolder, true);
    game::switchGuarded(*this, "dropButton", dropButton, false);
    step("PlayerStartPos", [&] { place(Player, PlayerStartPos); });
    placeHunters();
    // Nothing else in this class touches these three controls, so they are still off when the
    // routine ends.
    for (const Object* control : {&joystick, &crouchButton, &optionButton})
        game::switchGuarded(*this, "controls", *control, false);
    // A second pass, 0.1 seconds after the one in outFromUnderBed. Beds and buttons that are
    // already off are skipped, so it only acts on what has been switched on since.
    resetBeds();
    step("PlayerSpawnPosition_1", [&] { game::movePlayerTo(Player, PlayerSpawnPosition_1); });
    resetHunters();
    step("duskmaid", [&] { duskmaid->get<EnemyAIDuskmaid>()->duskmaidPassive = false; });
    game::switchGuarded(*this, "mittPrick", mittPrick, false);
    step("gameController: resetDay", [&] { gameController->get<resetDay>()->resetDays(); });
    resetFire();
    // Comes after the hunters, the day and the fire are reset, so both the next morning and the
    // game over start from the same state.
    nextDayOrEnd();
    beartrapDestroy();
}

// The hunter who looks under the bed names the capture in the trace.
const char* playerCaughtUnderBed::captureName() const {
    // Treats a missing hunter, or one without a blackboard, as not looking, so the trace still
    // gets a name.
    auto looking = [](const Object& hunter) {
        if (!hunter) return false;
        auto brain = hunter->get<game::HunterBlackboard>();
        return brain && brain->hexinaLookUnderBed;
    };
    // Hexina is asked first, so she names the capture if both flags are set. With neither set, the
    // general under-bed name is used.
    if (looking(Hexina)) return game::ending::traces::kHexinaUnderBed;
    if (looking(Granpa)) return game::ending::traces::kGranpaUnderBed;
    return game::ending::traces::kUnderBed;
}

// The overlay takes 0.2 seconds to reach full alpha and the caller then waits 2.0, which leaves
// about 1.8 seconds of black before clearTheDay removes anything.
void playerCaughtUnderBed::fadeIn() {
    step("hexinaHuntMusicHolder", [&] {
        auto music = hexinaHuntMusicHolder->get<fadeUpDownHexinaHunt>();
        music->hexinaHunting = false;
        music->granpaHunting = false;
    });
    step("gameController: EndDay", [&] { gameController->get<EndDay>()->FadingBlood = false; });
    step("blackScreenTexture", [&] { blackScreenTexture->crossFadeAlpha(1.0f, kFadeTime, false); });
}

void playerCaughtUnderBed::clearTheDay() {
    step("soundHolder2", [&] { soundHolder2->get<::backgroundSound>()->fadeDown = true; });
    step("teddyMusicHolder", [&] { teddyMusicHolder->get<fadeUpDownTeddyMusic>()->playerCaught = true; });
    for (const char* name : kPlayerCaughtUnderBedLeftOvers) destroyIfFound(name);
}

// Runs behind the black screen. The player object is switched on first, and then the view, his
// controller and the flags that held him are put back.
void playerCaughtUnderBed::outFromUnderBed() {
    resetBeds();
    game::switchGuarded(*this, "Player", Player, true);
    step("playerCam", [&] {
        playerCam->get<engine::Camera>()->fieldOfView = kFieldOfView;
        playerCam->transform().setLocalRotation(engine::math::identity());
    });
    step("Player: FPSControllerNEW", [&] { game::releaseHeldPlayer(*Player->get<FPSControllerNEW>()); });
    step("playerHead", [&] { playerHead->transform().setLocalRotation(engine::math::identity()); });
    // Blocked until the reset step: the look-at systems must not aim while he is moved about.
    step("PickUpHolder", [&] { PickUpHolder->get<PickUpSystem>()->playerTaken = false; });
    step("DoorHolder", [&] { DoorHolder->get<OpenDoorsSystem>()->playerTaken = false; });
    step("Player: playerCaught", [&] { Player->get<playerCaught>()->soundPlaying = false; });
    // These values are the ones that last: no wait separates them from the false ones above, and
    // EndDayUnderBed sets both back to false 0.1 seconds later.
    step("DoorHolder", [&] { DoorHolder->get<OpenDoorsSystem>()->playerTaken = true; });
    step("PickUpHolder", [&] { PickUpHolder->get<PickUpSystem>()->playerTaken = true; });
    step("gameController: InventorySystem",
         [&] { gameController->get<InventorySystem>()->CheckInventory(); });
    // Must run before resetHunters, which sets Granpa's ragdollSpawn to false. The mark tells his
    // restart manager about the ragdoll before its newDay is called.
    step("Granpa", [&] {
        if (Granpa->get<EnemyAIGrandpa>()->ragdollSpawn)
            gameController->get<granpaRestartReal>()->playerDead = true;
    });
    step("Hexina", [&] {
        if (Hexina->get<EnemyAIHexina>()->ragdollSpawn)
            gameController->get<hexinaRestartReal>()->playerDead = true;
    });
    // Looks the main camera up by name at each catch and stores it with its follow script. Both
    // the script's rotationx and the local rotation are zeroed, so the old pitch is kept in
    // neither place.
    step("playerStop", [&] {
        playerStop = engine::find(game::names::kMainCamera);
        playerStopscript = playerStop->get(game::types::kCameraFollowExample).as<engine::Behaviour>();
        playerStopscript.as<CameraFollowExample>()->rotationx = 0.0f;
        playerCam->transform().setLocalRotation(engine::math::identity());
    });
}

// Puts the three beds back to unused: first the views under them, then their buttons. Entries
// still switched on are handled and the others skipped, so calling it twice does no harm.
void playerCaughtUnderBed::resetBeds() {
    game::switchGuarded(*this, "allBedButtons", allBedButtons, true);
    struct Bed {
        const Object& holder;
        const Object& cam;
        float yaw;
    };
    // The yaw is each camera's resting angle. Beds 1 and 3 face the same way, since -90 plus 360
    // is 270.
    const std::array<Bed, 3> beds{{{bedCam1Holder, bedCam1, -90.0f},
                                   {bedCam2Holder, bedCam2, 90.0f},
                                   {bedCam3Holder, bedCam3, 270.0f}}};
    // The three beds use different component classes, so each is fetched by its own type and kept
    // as the shared BedView. A missing camera gives an empty reference, and the array index still
    // matches the beds array.
    const std::array<engine::Ref<game::BedView>, 3> views{
        bedCam1 ? engine::Ref<game::BedView>(bedCam1->get<bedEyes>()) : engine::Ref<game::BedView>(),
        bedCam2 ? engine::Ref<game::BedView>(bedCam2->get<bedEyes2>()) : engine::Ref<game::BedView>(),
        bedCam3 ? engine::Ref<game::BedView>(bedCam3->get<bedEyes3>()) : engine::Ref<game::BedView>()};
    for (size_t i = 0; i < beds.size(); ++i) {
        step("bed view", [&] {
            if (!beds[i].holder->activeSelf()) return;
            views[i]->lookAtHexina = false;
            views[i]->lookAtGranpa = false;
            // Enables the follow script again before the holder goes off, so the normal camera
            // control is back once the bed view is gone.
            views[i]->playerStopscript->setEnabled(true);
            beds[i].cam->transform().setLocalRotation(
                engine::math::euler(engine::Vec3(0.0f, beds[i].yaw, 0.0f)));
            beds[i].holder->setActive(false);
        });
    }
    const std::array<engine::Ref<game::BedButton>, 3> buttons{
        bedButton1 ? engine::Ref<game::BedButton>(bedButton1->get<::bedButton>())
                   : engine::Ref<game::BedButton>(),
        bedButton2 ? engine::Ref<game::BedButton>(bedButton2->get<::bedButton2>())
                   : engine::Ref<game::BedButton>(),
        bedButton3 ? engine::Ref<game::BedButton>(bedButton3->get<::bedButton3>())
                   : engine::Ref<game::BedButton>()};
    const std::array<const Object*, 3> buttonObjects{&bedButton1, &bedButton2, &bedButton3};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The hiding flag and the picture are reset only for a button that is still on, and the
        // button is switched off last because that same check would skip it afterwards.
        step("bed button", [&] {
            if (!(*buttonObjects[i])->activeSelf()) return;
            buttons[i]->PlayerHiding = false;
            // Out again, so the button shows the crawl-under picture, not the come-out one.
            buttons[i]->button->sprite = buttons[i]->hideTexture;
            (*buttonObjects[i])->setActive(false);
        });
    }
}

// Moves only the hunters that the stored setting puts in play. resetHunters, by contrast, clears
// the flags of both.
void playerCaughtUnderBed::placeHunters() {
    const int hunters = engine::settings().getInt(game::keys::kHunters);
    if (game::hexinaPlays(hunters)) step("Hexina", [&] { game::putHunterAt(Hexina, HexinaStartPos); });
    if (game::granpaPlays(hunters)) step("Granpa", [&] { game::putHunterAt(Granpa, GranpaStartPos); });
}

// Clears the flags both hunters have in common; resetHunters adds those that differ. The component
// is left disabled, and nothing in this class enables it again.
void playerCaughtUnderBed::resetHunter(game::HunterBlackboard& hunter) {
    hunter.playerGetCaught = false;
    hunter.attackingPlayer = false;
    hunter.huntPlayer = false;
    // She followed him to the bed: as at the end of a day the chase ends here, or the next
    // morning she walks straight to him.
    hunter.hexinaIsFollow = false;
    hunter.monsterGetPlayer = false;
    hunter.duskmaidGetPlayer = false;
    hunter.setEnabled(false);
    hunter.hexinaLookUnderBed = false;
    hunter.hidingUnderBed1 = false;
    hunter.hidingUnderBed2 = false;
    hunter.hidingUnderBed3 = false;
    hunter.playerHidingUnderBed = false;
}

void playerCaughtUnderBed::resetHunters() {
    // Shared last part for both hunters: the timer starts again at 20 and the sight, safe and stun
    // flags are cleared.
    auto finish = [](game::HunterBlackboard& hunter) {
        hunter.timer = kPlayerCaughtUnderBedHunterWait;
        hunter.seePlayerTimer = false;
        hunter.resetSafeTimer = false;
        hunter.getStunned = false;
    };
    step("Hexina", [&] {
        auto her = Hexina->get<EnemyAIHexina>();
        resetHunter(*her);
        her->granpaGetPlayer = false;
        her->hexinaHearObject = false;
        her->waypointStop = false;
        finish(*her);
        her->hexinaIsStunned = false;
        her->playerHaveTeddy = false;
        her->playerStandBed = false;
    });
    // Called after her flags are cleared, so the restart manager starts the new day from the reset
    // state. Granpa's manager follows the same order.
    step("gameController: hexinaRestartReal", [&] { gameController->get<hexinaRestartReal>()->newDay(); });
    step("Granpa", [&] {
        auto him = Granpa->get<EnemyAIGrandpa>();
        resetHunter(*him);
        him->hexinaGetPlayer = false;
        him->granpaSleeping = false;
        him->ragdollSpawn = false;
        him->hitByGun = false;
        him->hexinaHearObject = false;
        finish(*him);
        him->granpaIsStunned = false;
        him->playerHaveTeddy = false;
        him->playerStandBed = false;
    });
    step("gameController: granpaRestartReal", [&] {
        auto manager = gameController->get<granpaRestartReal>();
        // Set before newDay, so the manager already counts the weapon as held when it runs. The
        // weapon object itself is switched on below.
        manager->granpaHoldWeapon = true;
        manager->newDay();
    });
    game::switchGuarded(*this, "granpaWeapon", granpaWeapon, true);
}

void playerCaughtUnderBed::resetFire() {
    step("FireplaceHolder", [&] {
        auto fireplace = FireplaceHolder->get<FireplaceTimer>();
        fireplace->fireIsStarted = false;
        fireplace->fireTimer = 0.0f;
        Fire->setActive(false);
        // A crow that has been killed stays away on later days; only a living one comes back.
        if (!fireplace->crowDead) Crow->setActive(true);
    });
}

void playerCaughtUnderBed::nextDayOrEnd() {
    // Stays false if the step below doesn't get as far as the assignment, so the ordinary morning
    // is the fallback.
    bool lastDay = false;
    // Tests for exactly 5: a count of 4 leads to another morning, 5 to the game over, and 6 would
    // be a morning again.
    step("daysCountHolder",
         [&] { lastDay = daysCountHolder->get<StartNewDay>()->DayCounter == kPlayerCaughtUnderBedLastDay; });
    if (lastDay) {
        step("hexinaHuntMusicHolder",
             [&] { hexinaHuntMusicHolder->get<fadeUpDownHexinaHunt>()->playerGameOver = true; });
        // Started rather than awaited, so beartrapDestroy still runs in the caller while GameOver
        // is waiting.
        startRoutine(GameOver());
        return;
    }
    // Clears the three surface flags, so none set before the catch carries over into the morning.
    step("ScreenSwipe", [&] {
        auto steps = ScreenSwipe->get<Footsteps>();
        steps->walkWater = false;
        steps->walkGrus = false;
        steps->walkConcrete = false;
    });
    step("PlayerSpawnPosition_1", [&] { game::movePlayerTo(Player, PlayerSpawnPosition_1); });
    step("playerHukarSigButton", [&] { playerHukarSigButton->get<playerCrawl>()->standUp(); });
    // The new day runs as its own routine, and the sound changes and button switches below don't
    // wait for it to finish.
    step("daysCountHolder", [&] { startRoutine(daysCountHolder->get<StartNewDay>()->newDay()); });
    step("backgroundSoundOutside",
         [&] { backgroundSoundOutside->get<::backgroundSound>()->fadeDown = true; });
    step("backgroundSound", [&] { backgroundSound->get<::backgroundSound>()->fadeUp = true; });
    for (const Object* button : {&bedButton1, &bedButton2, &bedButton3})
        game::switchGuarded(*this, "bedButton", *button, false);
}

// Replaces the stored list on each call, and it becomes empty when no trap has the tag. Afterwards
// the list still refers to the traps just destroyed, so it is no list of traps in play.
void playerCaughtUnderBed::beartrapDestroy() {
    beartraps = engine::findAllWithTag(game::ending::tags::kBearTrapActivated);
    for (const auto& trap : beartraps) engine::destroy(trap);
}

// Waits 1.1 seconds and then leaves the choice of ending to playerDead, which also handles the way
// back to the main menu.
engine::Routine playerCaughtUnderBed::GameOver() {
    co_await engine::seconds(1.1f);
    step("gameController: playerDead", [&] { gameController->get<playerDead>()->randomGameOverScene(); });
}

ENGINE_REGISTER(playerCaughtUnderBed);
