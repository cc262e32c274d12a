/*
 * Raises the entered floor's flag on both hunters' recovery managers and clears the others.
 */
#include "game/player/FloorZone.h"

#include "engine/physics/Collider.h"
#include "game/hunters/granpaRestartReal.h"
#include "game/hunters/hexinaRestartReal.h"
#include "game/shared/Vocabulary.h"

namespace game {

void FloorZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    HunterRecovery& her = *GameController->get<hexinaRestartReal>();
    HunterRecovery& him = *GameController->get<granpaRestartReal>();
    for (int i = 0; i < static_cast<int>(kFloorFlags.size()); ++i) {
        // With floor() at 2 only index 2 compares true; kNoFloorFlag, -1, matches no index and so
        // clears them all.
        her.*kFloorFlags[i] = i == floor();
        him.*kFloorFlags[i] = i == floor();
    }
}

}  // namespace game
