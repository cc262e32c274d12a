/*
 * Moves a "kugg" object that enters the trigger to SpawnPoint; only its position is set, not its
 * rotation.
 */
#include "game/house/SafeSpawnKugg.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace {
constexpr char kKugg[] = "kugg";  // the cog
}

void SafeSpawnKugg::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(kKugg))
        other.gameObject().transform().setPosition(SpawnPoint->transform().position());
}

ENGINE_REGISTER(SafeSpawnKugg);
