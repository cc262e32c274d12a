/*
 * Marks its object on awake to survive scene loads.
 */
#include "game/days/gameOverScenes.h"

#include "engine/core/Api.h"
#include "engine/core/GameObject.h"

void gameOverScenes::awake() {
    engine::dontDestroyOnLoad(gameObject());
}

ENGINE_REGISTER(gameOverScenes);
