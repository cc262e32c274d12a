/*
 * Reacts to the player's entry through the monsterSplash flag, which is set at the first one and
 * never cleared here.
 */
#include "game/hunters/TriggerMonsterSplash.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "game/shared/Vocabulary.h"

void TriggerMonsterSplash::onTriggerEnter(engine::Collider& other) {
    if (monsterSplash || !other.gameObject().compareTag(game::tags::kPlayer)) return;
    monsterSplash = true;
    // Moved before it is shown, so it does not appear at its old place.
    monster->transform().setPosition(MonsterPosition->transform().position());
    monster->setActive(true);
    monsterAnim->get<engine::Animation>()->play(game::clips::kMonsterIdle);
    monsterSplashSound->setActive(true);
}

ENGINE_REGISTER(TriggerMonsterSplash);
