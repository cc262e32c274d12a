/*
 * Counts the "platta" colliders inside one side trigger and writes to the tile's flag whether
 * there are none.
 */
#include "game/items/PlattaSideTrigger.h"

#include <algorithm>

#include "game/shared/Vocabulary.h"

namespace game {

void PlattaSideTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != tags::kPlatta) return;
    inside_.emplace_back(&other);
    setFree();
}

void PlattaSideTrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag != tags::kPlatta) return;
    const engine::Ref<engine::Collider> gone(&other);
    // Entries whose collider no longer exists go too, so they stop counting as occupants.
    std::erase_if(inside_, [&](const engine::Ref<engine::Collider>& c) { return !c || c == gone; });
    setFree();
}

void PlattaSideTrigger::setFree() {
    (*tile()->get<plattaflyttas>()).*flag_ = inside_.empty();
}

}  // namespace game
