/*
 * Its one routine waits half a second and ends, changing no state.
 */
#include "game/house/furnitureControlls.h"

engine::Routine furnitureControlls::cleanUp() {
    co_await engine::seconds(0.5f);
}

ENGINE_REGISTER(furnitureControlls);
