/*
 * Waits in a routine begun by start(), then swaps this object for a ragdoll.
 */
#include "game/hunters/spawnRagdoll.h"

#include "engine/core/Api.h"

void spawnRagdoll::start() {
    startRoutine(spawnLater());
}

engine::Routine spawnRagdoll::spawnLater() {
    co_await engine::seconds(5.0f);
    // The pose is read after the wait, so an object that moved meanwhile leaves its ragdoll at its
    // latest place.
    engine::instantiate(hexinaRagdoll, transform().position(), transform().rotation());
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(spawnRagdoll);
