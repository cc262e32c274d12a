/*
 * Raises the entered floor's flag on the map and clears the other two.
 */
#include "game/player/MapFloorZone.h"

#include <array>

#include "engine/physics/Collider.h"
#include "game/player/checkMapFloor.h"
#include "game/shared/Vocabulary.h"

namespace game {

void MapFloorZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(tags::kPlayer)) return;
    checkMapFloor& map = *gameController->get<checkMapFloor>();
    // mapFloor() counts from 1 and this array from 0, so floor 2 writes kFloors[1], playerFloor2;
    // a value outside 1 to 3 would index past its ends.
    constexpr std::array<bool checkMapFloor::*, 3> kFloors{
        &checkMapFloor::playerFloor1, &checkMapFloor::playerFloor2, &checkMapFloor::playerFloor3};
    // Its own floor first, then the others in order.
    map.*kFloors[mapFloor() - 1] = true;
    for (int floor = 1; floor <= static_cast<int>(kFloors.size()); ++floor)
        if (floor != mapFloor()) map.*kFloors[floor - 1] = false;
}

}  // namespace game
