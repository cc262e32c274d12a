/*
 * Keeps the topmost object of its hierarchy alive across scene loads.
 */
#include "game/menus/BetweenScenesValues.h"

#include "engine/core/Api.h"
#include "engine/core/Transform.h"

void BetweenScenesValues::awake() {
    engine::dontDestroyOnLoad(transform().root().gameObject());
}

ENGINE_REGISTER(BetweenScenesValues);
