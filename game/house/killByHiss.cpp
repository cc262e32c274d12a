/*
 * While the player stays in the zone, a platform in its descent clip is frozen, its sound is cut
 * and MathissControls is told through playerUnderHiss. Leaving clears the flag but does not
 * restart the clip here.
 */
#include "game/house/killByHiss.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "game/house/DeviceVocabulary.h"
#include "game/house/MathissControls.h"
#include "game/player/FPSControllerNEW.h"
#include "game/shared/Vocabulary.h"

void killByHiss::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    auto controller = player->get<FPSControllerNEW>();
    if (controller->playerCaught || controller->onElevator) return;
    auto animation = platform->get<engine::Animation>();
    if (!animation->isPlaying(game::devices::clips::kMathissNer)) return;
    // Speed zero holds the clip at its current time instead of ending it, so the platform keeps
    // its height.
    animation->state(game::devices::clips::kMathissNer).speed = 0.0f;
    hissljud->setActive(false);
    gameController->get<MathissControls>()->playerUnderHiss = true;
}

void killByHiss::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::kPlayer))
        gameController->get<MathissControls>()->playerUnderHiss = false;
}

ENGINE_REGISTER(killByHiss);
