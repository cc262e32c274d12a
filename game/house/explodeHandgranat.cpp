/*
 * Waits out the fuse in a routine begun at start, then swaps the grenade for its explosion and
 * spawns the noise object at the grenade's position and rotation.
 */
#include "game/house/explodeHandgranat.h"

#include "engine/core/Api.h"
#include "game/house/explode.h"

engine::Routine explodeHandgranat::fuse() {
    co_await engine::seconds(time);
    explodeNow();
}

void explodeHandgranat::explodeNow() {
    game::blowUp(explosion, parent);
    const auto& at = parent->transform();
    engine::instantiate(hexinaHearSound, at.position(), at.rotation());
}

ENGINE_REGISTER(explodeHandgranat);
