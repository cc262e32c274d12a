/*
 * Moves the player between standing and crouching by changing several things together: the
 * controller's speeds and crouch flag, the head's local height, the button's sprite and
 * PlayerHukarSig, which decides what the next click does. Clicks reach TaskOnClick through the
 * listener added in start, while standUp, getDown and standUpFromBed set one posture whatever the
 * current one is. A new posture change must update both flags together, or the next toggle goes
 * the wrong way.
 */
#include "game/player/playerCrawl.h"

#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "game/days/TrapHold.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/soundEffects.h"
#include "game/shared/Vocabulary.h"

namespace {
// The capsule's centre sits 0.52 m over his origin, so the head sits as much higher: the eye stays
// where the house's reach and aims were measured, standing and crouched.
const engine::Vec3 kHeadStanding{0.0f, 1.876f, 0.0f};
// 0.85 below the standing height (1.876 - 1.026); the head jumps there in one step when the
// posture changes.
const engine::Vec3 kHeadCrouched{0.0f, 1.026f, 0.0f};
constexpr float kBedHeight = 2.55f;
}  // namespace

void playerCrawl::setSpeeds(float forward, float backward, float sideways) {
    auto c = player->get<FPSControllerNEW>();
    c->forwardSpeed = forward;
    c->backwardSpeed = backward;
    c->sidestepSpeed = sideways;
}

void playerCrawl::TaskOnClick() {
    auto c = player->get<FPSControllerNEW>();
    if (PlayerHukarSig) {
        player->get<engine::Animation>()->play(game::clips::kStandUp);
        // While a trap holds him the speeds stay as they are, so toggling posture cannot set him
        // walking again.
        if (!playerIsStuck) setSpeeds(6.0f, 4.0f, 6.0f);
        c->playerCrouch = false;
        // A press in mid-air must not cancel a hard landing.
        if (c->PlayerIsGrounded) c->timeInAir = 0.0f;
        playerHead->transform().setLocalPosition(kHeadStanding);
        PlayerHukarSig = false;
        soundHolder->get<soundEffects>()->standUp();
        showIcon(false);
    } else {
        player->get<engine::Animation>()->play(game::clips::kCrouchDown);
        if (!playerIsStuck) setSpeeds(2.5f, 2.5f, 2.5f);
        c->playerCrouch = true;
        if (c->PlayerIsGrounded) c->timeInAir = 0.0f;
        playerHead->transform().setLocalPosition(kHeadCrouched);
        PlayerHukarSig = true;
        soundHolder->get<soundEffects>()->hukarSig();
        showIcon(true);
    }
}

// Forced form: it ignores both the current posture and playerIsStuck, and the zero speeds leave
// him rooted until something sets them again.
void playerCrawl::standUp() {
    player->get<engine::Animation>()->play(game::clips::kStandUp);
    setSpeeds(0.0f, 0.0f, 0.0f);
    player->get<FPSControllerNEW>()->playerCrouch = false;
    playerHead->transform().setLocalPosition(kHeadStanding);
    PlayerHukarSig = false;
    soundHolder->get<soundEffects>()->standUp();
    showIcon(false);
}

// Gives the crouched speeds even when playerIsStuck is set, and unlike the click it plays no
// crouch sound and leaves timeInAir alone.
void playerCrawl::getDown() {
    player->get<engine::Animation>()->play(game::clips::kCrouchDown);
    setSpeeds(2.5f, 2.5f, 2.5f);
    player->get<FPSControllerNEW>()->playerCrouch = true;
    playerHead->transform().setLocalPosition(kHeadCrouched);
    PlayerHukarSig = true;
    showIcon(true);
}

// Sets the capsule height, which the other posture changes here never touch, along with walking
// speeds; no stand-up animation is played.
void playerCrawl::standUpFromBed() {
    player->get<engine::CharacterController>()->height = kBedHeight;
    setSpeeds(6.0f, 4.0f, 6.0f);
    player->get<FPSControllerNEW>()->playerCrouch = false;
    playerHead->transform().setLocalPosition(kHeadStanding);
    PlayerHukarSig = false;
    soundHolder->get<soundEffects>()->standUp();
    showIcon(false);
}

// The player reference is tested first, so an unset one leaves the button showing.
void playerCrawl::onEnable() {
    // The head-room ray, the ladders and the zones give the button back as the player moves; a
    // capture takes it until the morning hands the controls back.
    if (player && game::captureRunning(player)) gameObject().setActive(false);
}

void playerCrawl::start() {
    btn1->onClick.addListener(*this, &playerCrawl::TaskOnClick);
}

void playerCrawl::showIcon(bool crouched) {
    button->sprite = crouched ? crouchTexture : standTexture;
}

void playerCrawl::describe(engine::Schema<playerCrawl>& s) {
    s.field("player", &playerCrawl::player)
        .field("playerHead", &playerCrawl::playerHead)
        .field("soundHolder", &playerCrawl::soundHolder)
        .field("PlayerHukarSig", &playerCrawl::PlayerHukarSig)
        .field("playerIsStuck", &playerCrawl::playerIsStuck)
        .field("standTexture", &playerCrawl::standTexture)
        .field("crouchTexture", &playerCrawl::crouchTexture)
        .field("button", &playerCrawl::button)
        .field("btn1", &playerCrawl::btn1);
    s.op("TaskOnClick", &playerCrawl::TaskOnClick)
        .op("standUp", &playerCrawl::standUp)
        .op("getDown", &playerCrawl::getDown)
        .op("standUpFromBed", &playerCrawl::standUpFromBed);
}

ENGINE_REGISTER(playerCrawl);
