#include "game/days/escapeGateTrigger.h"

#include "game/days/CheckExitDoors.h"
#include "game/shared/Vocabulary.h"

// By name, not tag: the hunters and thrown items pass through the gate too.
void escapeGateTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != game::names::kPlayer) return;
    gameController->get<CheckExitDoors>()->CheckGateEscape();
}

ENGINE_REGISTER(escapeGateTrigger);
