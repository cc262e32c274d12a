#include "game/hunters/HexinaCloseSensor.h"

#include "engine/physics/Collider.h"
#include "game/hunters/EnemyEye.h"
#include "game/shared/Vocabulary.h"

void HexinaCloseSensor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::kPlayer)) return;
    hexina->get<engine::Collider>()->setEnabled(true);
    hexinaEye->get<EnemyEye>()->setEnabled(true);
    gameObject().setActive(false);
}
