/*
 * Queues the delayed removal of Parent as soon as it starts.
 */
#include "game/house/triggerDestroy.h"

#include "engine/core/Api.h"

void triggerDestroy::start() {
    engine::destroy(Parent, 20.0f);
}

ENGINE_REGISTER(triggerDestroy);
