#include "game/house/HyllaBlockDoor.h"

#include "engine/physics/Rigidbody.h"
#include "game/house/DoorVocabulary.h"
#include "game/house/OpenCloseDoors.h"
#include "game/shared/Vocabulary.h"

// Every contact step, so a tag written meanwhile by the door or the day reset does not stand.
void HyllaBlockDoor::onTriggerStay(engine::Collider& other) {
    if (shelf(other) && !doorOpen()) door->tag = game::tags::kInnerDoorLocked;
}

void HyllaBlockDoor::onTriggerExit(engine::Collider& other) {
    if (!shelf(other) || doorOpen()) return;
    door->tag = game::tags::kInnerDoorClosed;
    hylla->get<engine::Rigidbody>()->isKinematic = true;
}

bool HyllaBlockDoor::shelf(const engine::Collider& other) const {
    return other.gameObject().name == game::doors::names::kHylla;
}

bool HyllaBlockDoor::doorOpen() const {
    return door->get<OpenCloseDoors>()->DoorOpen;
}

ENGINE_REGISTER(HyllaBlockDoor);
