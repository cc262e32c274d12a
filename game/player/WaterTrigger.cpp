/*
 * Sets the water's collision exceptions once, at start.
 */
#include "game/player/WaterTrigger.h"

#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void WaterTrigger::start() {
    // This rule covers two whole layers; the one below names two colliders, whatever layers they
    // are on.
    engine::physics::ignoreLayerCollision(game::layers::kDefault, game::layers::kWater);
    game::guardedStep(*this, "start", [&] {
        engine::physics::ignoreCollision(*player->get<engine::Collider>(), *water->get<engine::Collider>());
    });
}

ENGINE_REGISTER(WaterTrigger);
