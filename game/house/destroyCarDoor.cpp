/*
 * Runs brokenCardoorTimer down only while destroyBrokenCardorr is set; clearing the flag pauses
 * the countdown without resetting it.
 */
#include "game/house/destroyCarDoor.h"

#include "engine/core/Api.h"

void destroyCarDoor::update() {
    if (!destroyBrokenCardorr) return;
    brokenCardoorTimer -= engine::time().deltaTime();
    if (brokenCardoorTimer <= 0.0f) engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(destroyCarDoor);
