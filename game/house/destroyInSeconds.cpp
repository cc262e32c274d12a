/*
 * Hands the whole delay to engine::destroy at start, with no per-frame counting.
 */
#include "game/house/destroyInSeconds.h"

#include "engine/core/Api.h"

void destroyInSeconds::start() {
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()), 1.3f);
}

ENGINE_REGISTER(destroyInSeconds);
