/*
 * Holds the player still for a fixed time and fades a frost overlay in and out. playerFreezeStuck
 * takes speeds, controls and look rays away and starts the countdown; update runs it down, and
 * endCountdown passes on to playerFreezeFree, which gives things back. The overlay follows its own
 * two flags, so its fade-out goes on after the player is free.
 */
#include "game/days/PlayerFreeze.h"

#include "engine/core/Api.h"
#include "game/days/TrapHold.h"
#include "game/days/deactivateIceBreakSound.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/shared/Noise.h"

namespace {

constexpr float kFreezeTime = 10.0f;
constexpr float kFadeIn = 4.0f;
constexpr float kPlayerFreezeFadeOut = 2.0f;
constexpr float kEyeRange = 200.0f;

void setSpeeds(FPSControllerNEW& c, float forward, float backward, float sideways) {
    c.forwardSpeed = forward;
    c.backwardSpeed = backward;
    c.sidestepSpeed = sideways;
}

}  // namespace

void PlayerFreeze::describe(engine::Schema<PlayerFreeze>& s) {
    using P = PlayerFreeze;
    s.field("FreezeScreen", &P::FreezeScreen)
        .field("freezeON", &P::freezeON)
        .field("freezeOFF", &P::freezeOFF)
        .field("Hexina", &P::Hexina)
        .field("footstepScriptHolder", &P::footstepScriptHolder)
        .field("player", &P::player)
        .field("HexinaEye", &P::HexinaEye)
        .field("crawlButtonParent", &P::crawlButtonParent)
        .field("joystick", &P::joystick)
        .field("allBedButtons", &P::allBedButtons)
        .field("doorRay", &P::doorRay)
        .field("pickUpRay", &P::pickUpRay)
        .field("iceBreakSoundHolder", &P::iceBreakSoundHolder)
        .field("playerStuckTimer", &P::playerStuckTimer)
        .field("timerCount", &P::timerCount)
        .op("playerFreezeStuck", &P::playerFreezeStuck)
        .op("playerFreezeFree", &P::playerFreezeFree);
}

void PlayerFreeze::start() {
    FreezeScreen->setAlpha(0.0f);
    timerCount = kFreezeTime;
}

void PlayerFreeze::update() {
    if (playerStuckTimer) {
        if (game::captureRunning(player)) {
            // A capture or the end of the day has him: the freeze ends as if she held him.
            freezeON = false;
            endCountdown();
        } else {
            timerCount -= engine::time().deltaTime();
            if (timerCount <= 0.0f) endCountdown();
        }
    }
    if (freezeON) {
        FreezeScreen->crossFadeAlpha(1.0f, kFadeIn, false);
        // The fade is asked for again every frame until the alpha passes 0.9, so the flag falls
        // without waiting for an exact 1.
        if (FreezeScreen->alpha() > 0.9f) freezeON = false;
    }
    if (freezeOFF) {
        FreezeScreen->crossFadeAlpha(0.0f, kPlayerFreezeFadeOut, false);
        // Below 0.1 the remainder is cut to 0, so no trace of frost stays on the screen.
        if (FreezeScreen->alpha() < 0.1f) {
            freezeOFF = false;
            FreezeScreen->setAlpha(0.0f);
        }
    }
}

// The overlay leaves whether or not a catcher holds the player. The timer is refilled here, ready
// for the next freeze.
void PlayerFreeze::endCountdown() {
    freezeOFF = true;
    playerStuckTimer = false;
    timerCount = kFreezeTime;
    playerFreezeFree();
}

bool PlayerFreeze::heldByCatcher() const {
    // With no hunter found below the object, only a running capture counts as being held.
    auto hexina = game::hunterBelow(Hexina);
    return (hexina && hexina->playerGetCaught) || game::captureRunning(player);
}

void PlayerFreeze::playerFreezeStuck() {
    // The timer is not refilled here: a second freeze with 3 s left still ends after those 3 s.
    playerStuckTimer = true;
    auto hexina = game::hunterBelow(Hexina);
    footstepScriptHolder->get<Footsteps>()->stopwalk();
    if (hexina && !hexina->hitByGun && HexinaEye->activeInHierarchy())
        HexinaEye->get<EnemyEye>()->seeRange = kEyeRange;
    auto controller = player->get<FPSControllerNEW>();
    setSpeeds(*controller, 0.0f, 0.0f, 0.0f);
    // The joystick goes away under a finger that may lift meanwhile: nothing may stay pushed.
    controller->resetPlayerMovement();
    // Her search flag, timer and hearing; her latch stays.
    if (hexina) game::writeAlert(*hexina, game::kAlertKeepingLatch);
    for (auto* control : {&joystick, &crawlButtonParent, &allBedButtons, &doorRay, &pickUpRay})
        (*control)->setActive(false);
    freezeON = true;
}

void PlayerFreeze::playerFreezeFree() {
    // A held player gets no controls or speeds back, or the thaw would let him walk out of the
    // capture.
    if (!heldByCatcher()) {
        for (auto* control : {&joystick, &crawlButtonParent, &allBedButtons}) (*control)->setActive(true);
        iceBreakSoundHolder->get<deactivateIceBreakSound>()->playIceBreak();
        auto controller = player->get<FPSControllerNEW>();
        if (controller->playerCrouch)
            setSpeeds(*controller, 1.0f, 1.0f, 1.0f);
        else
            setSpeeds(*controller, 5.0f, 4.0f, 5.0f);
    }
    // Unlike the controls, both rays come back even when a catcher holds him.
    doorRay->setActive(true);
    pickUpRay->setActive(true);
}

ENGINE_REGISTER(PlayerFreeze);
