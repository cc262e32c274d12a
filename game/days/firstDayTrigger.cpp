#include "game/days/firstDayTrigger.h"

#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Vocabulary.h"
#include "game/shared/guardedStep.h"

namespace {

constexpr float kFirstDayTriggerHunterWait = 20.0f;

void wake(game::HunterBlackboard& hunter) {
    hunter.setEnabled(true);
    hunter.timer = kFirstDayTriggerHunterWait;
}

}  // namespace

// Whatever the one-hunter or practice setting says: those modes keep their hunter hidden on
// their own.
void firstDayTrigger::onTriggerStay(engine::Collider& other) {
    // Other colliders of the same step still report after the volume has gone.
    if (!gameObject().activeSelf()) return;
    if (other.gameObject().tag != game::tags::kPlayer) return;
    game::guardedStep(*this, "onTriggerStay: hexina", [this] { wake(*hexina->get<EnemyAIHexina>()); });
    game::guardedStep(*this, "onTriggerStay: granpa", [this] { wake(*granpa->get<EnemyAIGrandpa>()); });
    gameObject().setActive(false);
}

ENGINE_REGISTER(firstDayTrigger);
