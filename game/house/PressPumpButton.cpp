/*
 * Press and release only set a flag on the holder's PumpControl, which acts on it in its update.
 */
#include "game/house/PressPumpButton.h"

#include "game/house/PumpControl.h"

void PressPumpButton::onPointerDown(const engine::PointerEvent&) {
    pumpRayHolder->get<PumpControl>()->playerHoldButton = true;
}

void PressPumpButton::onPointerUp(const engine::PointerEvent&) {
    pumpRayHolder->get<PumpControl>()->playerHoldButton = false;
}

ENGINE_REGISTER(PressPumpButton);
