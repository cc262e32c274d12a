/*
 * Two stateless helpers: a test for either hunter's tag, and a clip call for a door that must
 * carry an Animation.
 */
#include "game/house/DoorTriggers.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"

namespace game {

bool isHunter(const engine::GameObject& walker) {
    return walker.compareTag(doors::tags::kHexina) || walker.compareTag(doors::tags::kGranpa);
}

void playOnDoor(const engine::Ref<engine::GameObject>& door, const char* clip) {
    door->get<engine::Animation>()->play(clip);
}

}  // namespace game
