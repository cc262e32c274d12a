/*
 * Runs the hold button of the lock-picking: the pointer handlers switch LockpickDoor's picking
 * flag and the sound, while update only lowers the bar. Nothing here fills it.
 */
#include "game/items/lockpickButton.h"

#include "engine/core/Api.h"
#include "game/items/LockpickDoor.h"

void lockpickButton::start() {
    lockpickBar->setFillAmount(0.0f);
}

void lockpickButton::update() {
    // Scaled by the frame time, so a full bar of 1.0 takes one second to drain at whatever frame
    // rate.
    if (!PressButton) lockpickBar->setFillAmount(lockpickBar->fillAmount() - engine::time().deltaTime());
    if (!seeLock) lockpickBar->setFillAmount(0.0f);
}

// Pressed with no padlock in sight, the button only empties the bar; it does not count as held.
void lockpickButton::onPointerDown(const engine::PointerEvent&) {
    auto picker = rayHolder->get<LockpickDoor>();
    if (seeLock) {
        PressButton = true;
        picker->lockpicking = true;
        lockpickSound->setActive(true);
    } else {
        lockpickBar->setFillAmount(0.0f);
        picker->lockpicking = false;
    }
}

void lockpickButton::onPointerUp(const engine::PointerEvent&) {
    // Release does not ask for seeLock, so picking and sound stop even if the padlock went out of
    // sight during the hold.
    PressButton = false;
    rayHolder->get<LockpickDoor>()->lockpicking = false;
    lockpickSound->setActive(false);
}

ENGINE_REGISTER(lockpickButton);
