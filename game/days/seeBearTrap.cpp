/*
 * Casts a ray from SeeRay each frame and drives the removal of a trap it hits. A hit on an
 * activated bear trap shows the button through removeBeartrap, whose press sets destroyTrap here;
 * with that set the bar fills, and at full release() destroys the trap and frees the player. While
 * taken() holds, update changes nothing.
 */
#include "game/days/seeBearTrap.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/days/EndingVocabulary.h"
#include "game/days/TrapHold.h"
#include "game/days/removeBeartrap.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/playerCrawl.h"

namespace {

constexpr float kSeeBearTrapReach = 5.0f;
constexpr float kSeeBearTrapFillRate = 0.5f;  // a held button opens the trap in 2 s
constexpr int kTrapLayers = 9;

}  // namespace

void seeBearTrap::describe(engine::Schema<seeBearTrap>& s) {
    using S = seeBearTrap;
    s.field("layerMask", &S::layerMask)
        .field("button", &S::button)
        .field("removeBar", &S::removeBar)
        .field("SeeRay", &S::SeeRay)
        .field("destroyTrap", &S::destroyTrap)
        .field("playerTaken", &S::playerTaken)
        .field("player", &S::player)
        .field("joystick", &S::joystick)
        .field("joystickReset", &S::joystickReset)
        .field("crouchButton", &S::crouchButton)
        .field("removeBeartrapSound", &S::removeBeartrapSound)
        .field("seeTrap", &S::seeTrap);
}

bool seeBearTrap::taken() const {
    return playerTaken || game::captureRunning(player);
}

void seeBearTrap::start() {
    // Replaces whatever mask the schema loaded; 9 is 1 + 8, so bits 0 and 3.
    layerMask = kTrapLayers;
}

void seeBearTrap::update() {
    if (taken()) return;
    const auto& ray = SeeRay->transform();
    const auto hit = engine::physics::raycast(ray.position(), ray.forward(), kSeeBearTrapReach, layerMask);
    if (hit && hit->gameObject && hit->gameObject->compareTag(game::ending::tags::kBearTrapActivated)) {
        seeTrap = true;
        showButton(true);
        // With the button not held, the bar is left for removeBeartrap to drain.
        if (!destroyTrap) return;
        removeBar->setFillAmount(removeBar->fillAmount() + engine::time().deltaTime() * kSeeBearTrapFillRate);
        if (removeBar->fillAmount() >= 1.0f) release(hit->gameObject);
        return;
    }
    // The steps below run once, as the trap leaves the ray. Clearing destroyTrap ends the hold, so
    // looking back with the button still down fills nothing until it is pressed again.
    if (!seeTrap) return;
    seeTrap = false;
    showButton(false);
    destroyTrap = false;
}

void seeBearTrap::showButton(bool on) {
    // removeBeartrap refuses a press and empties the bar each frame while its own seeTrap is off,
    // so that flag must follow the button.
    button->gameObject().get<removeBeartrap>()->seeTrap = on;
    button->setEnabled(on);
}

void seeBearTrap::release(const engine::Ref<engine::GameObject>& trap) {
    removeBar->setFillAmount(0.0f);
    engine::destroy(trap);
    auto controller = player->get<FPSControllerNEW>();
    // These are fixed speeds, not ones saved when the trap shut, so they replace whatever the
    // controller held before.
    controller->forwardSpeed = 5.5f;
    controller->backwardSpeed = 4.0f;
    controller->sidestepSpeed = 5.5f;
    joystick->setActive(true);
    joystickReset->get<NewJoystickScript>()->resetJoystick();
    showButton(false);
    destroyTrap = false;
    crouchButton->get<playerCrawl>()->playerIsStuck = false;
    get<engine::AudioSource>()->playOneShot(removeBeartrapSound);
}

ENGINE_REGISTER(seeBearTrap);
