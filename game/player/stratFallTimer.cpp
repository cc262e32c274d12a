/*
 * Reacts to the player alone and only sets flags: the fall is left to his controller and the two
 * fades to the backgroundSound components.
 */
#include "game/player/stratFallTimer.h"

#include "engine/physics/Collider.h"
#include "game/house/backgroundSound.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"

void stratFallTimer::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    player->get<FPSControllerNEW>()->fallTimerStarted = true;
    Sound1->get<backgroundSound>()->fadeDown = true;
    Sound2->get<backgroundSound>()->fadeUp = true;
}

ENGINE_REGISTER(stratFallTimer);
