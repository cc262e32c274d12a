/*
 * Takes the first template in vfx as the effect when the object starts.
 */
#include "game/house/spawnPlasmaProjectile.h"

#include "engine/core/Log.h"

void spawnPlasmaProjectile::start() {
    // front() on an empty vector is undefined, so the empty list is logged and effectToSpawn left
    // alone.
    if (vfx.empty()) {
        engine::logError(gameObject().path() +
                         "#spawnPlasmaProjectile: the vfx list is empty; it needs a projectile");
        return;
    }
    effectToSpawn = vfx.front();
}

ENGINE_REGISTER(spawnPlasmaProjectile);
