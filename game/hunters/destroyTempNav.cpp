/*
 * Asks the engine at start for a delayed destruction of its own object, so it needs no timer or
 * update.
 */
#include "game/hunters/destroyTempNav.h"

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"

void destroyTempNav::start() {
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()), 5.0f);
}

ENGINE_REGISTER(destroyTempNav);
