#include "game/house/lockHealth.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"

void lockHealth::doorLocked() {
    door->get<engine::Animation>()->play(game::doors::clips::kHouseDoorLocked);
}
