#include "game/hunters/ChaserTeleport.h"

#include "game/hunters/AIfollow.h"
#include "game/shared/Vocabulary.h"

namespace game {

void ChaserTeleport::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    auto& who = chaser();
    if (who->get<AIfollow>()->seePlayer) return;
    // Off and on again, so that its agent lands on the mesh at the new place.
    who->setActive(false);
    who->transform().setPosition(teleportPoint->transform().position());
    who->setActive(true);
}

}  // namespace game
