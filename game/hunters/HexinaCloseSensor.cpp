#include "game/hunters/HexinaCloseSensor.h"

#include "engine/physics/Collider.h"
#include "game/hunters/EnemyEye.h"
#include "game/hunters/HunterBlackboard.h"
#include "game/shared/Vocabulary.h"

void HexinaCloseSensor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    // Unseen (practice, or the old man alone) she stays untouchable too: her body would push him.
    const auto brain = hexina->get<game::HunterBlackboard>();
    if (!brain || !brain->walksUnseen()) hexina->get<engine::Collider>()->setEnabled(true);
    hexinaEye->get<EnemyEye>()->setEnabled(true);
    gameObject().setActive(false);
}

ENGINE_REGISTER(HexinaCloseSensor);
