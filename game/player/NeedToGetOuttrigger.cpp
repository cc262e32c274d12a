/*
 * Shows a hint text, sets it moving and then removes the zone that triggered it.
 */
#include "game/player/NeedToGetOuttrigger.h"

#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/player/TextInactivate.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

void NeedToGetOuttrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    game::switchGuarded(*this, "onTriggerEnter", needToGetOutText, true);
    game::guardedStep(*this, "onTriggerEnter: needToGetOutText",
                      [&] { needToGetOutText->get<TextInactivate>()->travelDown = true; });
    // Destruction comes last because both steps above work through this component; they are
    // guarded, so an unset text still lets the zone go.
    engine::destroy(engine::Ref<engine::GameObject>(&gameObject()));
}

ENGINE_REGISTER(NeedToGetOuttrigger);
