/*
 * Relays the player's time in a trigger to both hunters' eyes, hiding him on each stay call and
 * undoing it on exit.
 */
#include "game/player/HideDarkness.h"

#include "engine/physics/Collider.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/EnemyEyeGranpa.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void HideDarkness::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    // Each eye has its own guarded step, so an unset first reference is logged and the second eye
    // is still told.
    game::guardedStep(*this, "hexinaEye", [&] { hexinaEye->get<EnemyEye>()->PlayerhideShadow(); });
    game::guardedStep(*this, "granpaEye", [&] { granpaEye->get<EnemyEyeGranpa>()->PlayerhideShadow(); });
}

void HideDarkness::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::guardedStep(*this, "hexinaEye", [&] { hexinaEye->get<EnemyEye>()->PlayerUnhideShadow(); });
    game::guardedStep(*this, "granpaEye", [&] { granpaEye->get<EnemyEyeGranpa>()->PlayerUnhideShadow(); });
}

ENGINE_REGISTER(HideDarkness);
