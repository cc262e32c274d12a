/*
 * Sets seePlayer on each stay callback from the player and does not clear it on leaving.
 */
#include "game/hunters/PlayerNearHexina.h"

#include "engine/physics/Collider.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Vocabulary.h"

void PlayerNearHexina::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) Hexina->get<EnemyAIHexina>()->seePlayer = true;
}

ENGINE_REGISTER(PlayerNearHexina);
