#include "game/house/openSopdoorTrigger.h"

#include "game/house/DoorTriggers.h"
#include "game/house/DoorVocabulary.h"

// Whatever the door's state: the door's own watcher ignores an open clip on an open door.
void openSopdoorTrigger::onTriggerEnter(engine::Collider& other) {
    const auto& walker = other.gameObject();
    namespace tags = game::doors::tags;
    if (game::isHunter(walker) || walker.compareTag(tags::kBob) || walker.compareTag(tags::kBuck))
        game::playOnDoor(door, game::doors::clips::kSoprumsDoorOpen);
}

ENGINE_REGISTER(openSopdoorTrigger);
