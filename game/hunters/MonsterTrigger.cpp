/*
 * Sets huntPlayer when the player enters; the monster acts on it in its next fixed step.
 */
#include "game/hunters/MonsterTrigger.h"

#include "engine/physics/Collider.h"
#include "game/hunters/MoatMonsterControls.h"
#include "game/shared/Vocabulary.h"

void MonsterTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    monster->get<MoatMonsterControls>()->huntPlayer = true;
}

ENGINE_REGISTER(MonsterTrigger);
