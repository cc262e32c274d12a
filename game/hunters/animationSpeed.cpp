/*
 * Sets the attack clip's speed once at start; at 0.1 it lasts ten times longer.
 */
#include "game/hunters/animationSpeed.h"

#include "engine/animation/Animation.h"
#include "game/hunters/HuntersideVocabulary.h"

void animationSpeed::start() {
    duskmaid->get<engine::Animation>()->state(game::hunterside::clips::kAttack).speed = 0.1f;
}

ENGINE_REGISTER(animationSpeed);
