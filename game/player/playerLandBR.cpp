/*
 * Plays the landing sound when the player enters the trigger, then deactivates its own object so
 * that it does not repeat.
 */
#include "game/player/playerLandBR.h"

#include "engine/physics/Collider.h"
#include "game/player/soundEffects.h"
#include "game/shared/Vocabulary.h"

void playerLandBR::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    soundHolder->get<soundEffects>()->playerLandBRSound();
    gameObject().setActive(false);
}

ENGINE_REGISTER(playerLandBR);
