/*
 * Recognises the player's collider by the tag on its object.
 */
#include "game/player/LadderTrigger.h"

#include "game/shared/Vocabulary.h"

namespace game {

bool LadderTrigger::isPlayer(const engine::Collider& other) {
    return other.gameObject().compareTag(tags::kPlayer);
}

}  // namespace game
