#include "game/house/teleportTaserArrow.h"

#include "game/shared/Vocabulary.h"

// Only the position moves: the arrow keeps its rotation and its flight.
void teleportTaserArrow::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kTaserArrow)) return;
    other.gameObject().transform().setPosition(taserArrowTelePoint->transform().position());
}

ENGINE_REGISTER(teleportTaserArrow);
