/*
 * Waits, then destroys the object in dynamite, whichever object carries this component.
 */
#include "game/house/destroyDynamite.h"

#include "engine/core/Api.h"

engine::Routine destroyDynamite::removal() {
    co_await engine::seconds(timer);
    engine::destroy(dynamite);
}

ENGINE_REGISTER(destroyDynamite);
