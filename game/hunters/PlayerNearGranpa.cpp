/*
 * Sets seePlayer on each stay callback from the player and does not clear it on leaving.
 */
#include "game/hunters/PlayerNearGranpa.h"

#include "engine/physics/Collider.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/shared/Vocabulary.h"

void PlayerNearGranpa::onTriggerStay(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer)) Granpa->get<EnemyAIGrandpa>()->seePlayer = true;
}

ENGINE_REGISTER(PlayerNearGranpa);
