/*
 * Schedules its own object's removal at start, with the delay from timer.
 */
#include "game/house/destroyObjects.h"

#include "engine/core/Api.h"

void destroyObjects::start() {
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()), timer);
}

ENGINE_REGISTER(destroyObjects);
