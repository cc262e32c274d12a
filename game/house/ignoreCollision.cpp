/*
 * Looks the player up by name at start and turns off contact between the two colliders once.
 */
#include "game/house/ignoreCollision.h"

#include "engine/core/Api.h"
#include "engine/physics/Physics.h"
#include "game/shared/Vocabulary.h"

void ignoreCollision::start() {
    player = engine::find(game::names::kPlayer);
    engine::physics::ignoreCollision(*player->get<engine::Collider>(), *get<engine::Collider>());
}

ENGINE_REGISTER(ignoreCollision);
