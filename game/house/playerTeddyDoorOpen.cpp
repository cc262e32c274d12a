#include "game/house/playerTeddyDoorOpen.h"

#include "game/house/DoorTriggers.h"
#include "game/house/DoorVocabulary.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/shared/Vocabulary.h"

// The door is tagged open at once, so no one meets it as shut while it swings.
void playerTeddyDoorOpen::onTriggerEnter(engine::Collider& other) {
    const auto& walker = other.gameObject();
    namespace tags = game::doors::tags;
    const bool opens = walker.compareTag(tags::kHexina) ||
                       (walker.compareTag(tags::kGranpa) && hexina->get<EnemyAIHexina>()->playerHaveTeddy);
    if (!opens) return;
    if (!door->compareTag(game::tags::kInnerDoorLocked) && !door->compareTag(game::tags::kInnerDoorClosed))
        return;
    game::playOnDoor(door, game::doors::clips::kHouseDoorOpen);
    door->tag = tags::kInnerDoorOpen;
}

ENGINE_REGISTER(playerTeddyDoorOpen);
