#include "game/player/playerWalkingWater.h"

#include "engine/physics/Collider.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

// One flag for every volume: leaving one of two overlapping volumes ends the wading.
void playerWalkingWater::wade(engine::Collider& other, const char* where, bool on) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::guardedStep(*this, where, [&] { player->get<FPSControllerNEW>()->walkingWater = on; });
}

void playerWalkingWater::onTriggerEnter(engine::Collider& other) {
    wade(other, "onTriggerEnter", true);
}

void playerWalkingWater::onTriggerExit(engine::Collider& other) {
    wade(other, "onTriggerExit", false);
}

ENGINE_REGISTER(playerWalkingWater);
