/*
 * Runs a bear trap that shuts on the player, on an item or empty. Trigger contacts choose the
 * case, and update() carries out a pending empty snap and counts down to the trap's removal.
 * beartrapOn is the latch the cases share: once it is true, no further catch, item snap or empty
 * snap starts. Item and empty snaps restart the countdown with their own times and alert the
 * hunter, while a catch stops it and holds the player.
 */
#include "game/days/BearTrap.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/days/EndingVocabulary.h"
#include "game/days/TrapHold.h"
#include "game/days/playerInBeartrap.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/playerCrawl.h"
#include "game/shared/Noise.h"
#include "game/shared/Vocabulary.h"

namespace {

namespace names = game::names;
namespace tags = game::tags;

constexpr float kItemLifetime = 20.0f;
constexpr float kEmptyLifetime = 10.0f;
constexpr float kSettleDelay = 3.0f;
constexpr const char* kWho = "BearTrap";

// The size has to follow the list: a larger number would leave empty entries at the end, and an
// object with an empty tag would then count as an item.
constexpr std::array<std::string_view, 22> kItemTags{
    tags::kGatefuse, tags::kTeddy,       tags::kMatches,        tags::kFirewood,      tags::kBridgecrank,
    tags::kPlanka,   tags::kSafekey,     tags::kSlingshot,      tags::kVas,           tags::kVas2,
    tags::kShotgun,  tags::kWeaponkey,   tags::kGeneratorCable, tags::kCoconut,       tags::kPadlockkey,
    tags::kShedkey,  tags::kAccelerator, tags::kCrowbar,        tags::kDoorActivator, tags::kElectricSwitch,
    tags::kCoin,     tags::kTrainkey};

bool isItem(const engine::GameObject& obj) {
    return obj.name == names::kStoneShootCopy ||
           std::find(kItemTags.begin(), kItemTags.end(), std::string_view(obj.tag)) != kItemTags.end();
}

// Only the three writes of a snap: her search flag and latch stay as they were.
constexpr game::NoiseAlert kSnapAlert = game::kAlertHearEndAndRestart;

}  // namespace

void BearTrap::describe(engine::Schema<BearTrap>& s) {
    s.field("beartrapOn", &BearTrap::beartrapOn)
        .field("beartrapShot", &BearTrap::beartrapShot)
        .field("Hexina", &BearTrap::Hexina)
        .optional("found by name when the trap starts; read only when there")
        .field("spawnObject", &BearTrap::spawnObject)
        .field("joystick", &BearTrap::joystick)
        .optional("found by name when the trap starts; read only when there")
        .field("crouchButton", &BearTrap::crouchButton)
        .optional("found by name when the trap starts; read only when there")
        .field("ObjectLjud", &BearTrap::ObjectLjud)
        .field("BeartrapOnFloor", &BearTrap::BeartrapOnFloor)
        .field("footstepScriptHolder", &BearTrap::footstepScriptHolder)
        .optional("found by name when the trap starts; read only when there")
        .field("player", &BearTrap::player)
        .optional("found by name when the trap starts; read only when there")
        .field("timer", &BearTrap::timer)
        .field("timerStart", &BearTrap::timerStart)
        .field("playerStuck", &BearTrap::playerStuck)
        .field("gameController", &BearTrap::gameController)
        .optional("found by name when the trap starts; read only when there")
        .field("beartrapSounded", &BearTrap::beartrapSounded)
        .op("beartrapDestroyed", &BearTrap::beartrapDestroyed);
}

void BearTrap::start() {
    // These two are looked up here only, unlike the references update() refreshes each frame.
    game::refind(Hexina, names::kHexinaParent);
    game::refind(gameController, names::kGameController);
    timerStart = true;
}

void BearTrap::update() {
    // A control hidden this frame (a low ceiling hides the crouch button) keeps its last lookup.
    game::refind(joystick, names::kJoystickParent);
    game::refind(footstepScriptHolder, names::kMainCamera);
    game::refind(player, names::kPlayer);
    game::refind(crouchButton, names::kCrouchButton);
    // The countdown stands still while the player is held, so the trap is not removed from under
    // him.
    if (timerStart && !playerStuck) {
        timer -= engine::time().deltaTime();
        if (timer < 0.0f) engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
    }
    if (beartrapShot) {
        // Cleared before the call, so one request gives at most one snap; beartrapDestroyed()
        // ignores it if the trap is already shut.
        beartrapShot = false;
        beartrapDestroyed();
    }
}

void BearTrap::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& obj = other.gameObject();
    if (obj.compareTag(tags::kPlayer)) touchedByPlayer();
    if (isItem(obj) && !beartrapOn) {
        // Replaces whatever time was left: a trap with 2 seconds to go stays for 20 more after
        // shutting on an item.
        timer = kItemLifetime;
        beartrapOn = true;
        snap();
        alert();
    }
    // The landing sound plays once, but each floor contact starts another settling routine.
    if (obj.compareTag(tags::kFloor) || obj.compareTag(tags::kBalkong)) {
        if (!beartrapSounded) {
            beartrapSounded = true;
            get<engine::AudioSource>()->playOneShot(BeartrapOnFloor);
        }
        startRoutine(enableKinematic());
    }
}

void BearTrap::touchedByPlayer() {
    // A player already caught, by the controller's flag or by a running capture, does not set off
    // the trap.
    if (game::present(player, names::kPlayer, kWho) && player->get<FPSControllerNEW>()->playerCaught) return;
    // Her hold leaves the controller's flag clear, and she may drop a trap on the man she holds.
    if (game::captureRunning(player)) return;
    // She may be missing; the hiding case is then skipped and an open trap catches the player as
    // usual.
    auto hexina = game::hunterBelow(Hexina);
    if (hexina && hexina->playerHiding) {
        if (beartrapOn) return;
        settle();
        snap();
        // Left open on purpose: the next frame's empty snap shuts it once more and calls her.
        beartrapShot = true;
        return;
    }
    // timerStart is set in start(), so a contact before that cannot catch him.
    if (timerStart && !beartrapOn) catchPlayer();
}

void BearTrap::catchPlayer() {
    // Stops the countdown in update().
    playerStuck = true;
    beartrapOn = true;
    settle();
    snap();
    auto hexina = game::hunterBelow(Hexina);
    // Her fields are written only if she was found, and each object below is checked separately,
    // so a missing one skips its own step and the rest of the catch goes on.
    if (hexina) hexina->timerSearch = 0.0f;
    if (game::present(footstepScriptHolder, names::kMainCamera, kWho))
        footstepScriptHolder->get<Footsteps>()->stopwalk();
    if (game::present(player, names::kPlayer, kWho)) {
        auto controller = player->get<FPSControllerNEW>();
        controller->forwardSpeed = 0.0f;
        controller->backwardSpeed = 0.0f;
        controller->sidestepSpeed = 0.0f;
        controller->resetPlayerMovement();
    }
    if (game::present(joystick, names::kJoystickParent, kWho)) joystick->setActive(false);
    if (game::present(crouchButton, names::kCrouchButton, kWho))
        crouchButton->get<playerCrawl>()->playerIsStuck = true;
    if (hexina) {
        hexina->hexinaHearObject = true;
        hexina->startTimerSearch = false;
    }
    handOverMarker();
    if (game::present(gameController, names::kGameController, kWho))
        gameController->get<playerInBeartrap>()->playerStuck();
    // Only a catch changes the tag; item and empty snaps leave it alone.
    gameObject().tag = game::ending::tags::kBearTrapActivated;
}

// Shuts the trap with nothing in it and leaves it for 10 seconds. update() calls this for
// beartrapShot, and describe() also offers it as an operation.
void BearTrap::beartrapDestroyed() {
    if (beartrapOn) return;
    timer = kEmptyLifetime;
    beartrapOn = true;
    settle();
    snap();
    alert();
}

void BearTrap::snap() {
    get<engine::Animation>()->play(game::clips::kBeartrap);
    get<engine::AudioSource>()->playOneShot(ObjectLjud);
}

// For item and empty snaps. catchPlayer() does not come through here: it sets the hunter's fields
// itself and then hands over the marker.
void BearTrap::alert() {
    game::alertHunter(Hexina, kSnapAlert);
    handOverMarker();
}

void BearTrap::handOverMarker() {
    game::trapHandover(spawnObject, names::kHexinaNoiseMarker, transform());
}

void BearTrap::settle() {
    get<engine::Rigidbody>()->isKinematic = true;
}

// Leaves physics 3 seconds to bring the trap to rest before it is made kinematic. If a catch or an
// empty snap has settled it sooner, the later call changes nothing.
engine::Routine BearTrap::enableKinematic() {
    co_await engine::seconds(kSettleDelay);
    settle();
}

ENGINE_REGISTER(BearTrap);
