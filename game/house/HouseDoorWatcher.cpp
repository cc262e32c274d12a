/*
 * Fills the shared slots of a door's row with pointers to the HouseDoorWatcher fields, so a member
 * states only what differs.
 */
#include "game/house/HouseDoorWatcher.h"

namespace game {

DoorWatcherRow houseDoorRow(DoorWatcherRow row) {
    row.doorOpen = doorField(&HouseDoorWatcher::DoorOpen);
    row.moving = doorField(&HouseDoorWatcher::DoorMoving);
    row.rattleLatch = doorField(&HouseDoorWatcher::doorLocked);
    // These slots are overwritten whatever the member put in them; the row's other slots come back
    // as they were passed in.
    row.openSound = doorField(&HouseDoorWatcher::doorOpen);
    row.closeSound = doorField(&HouseDoorWatcher::doorClose);
    row.rattleSound = doorField(&HouseDoorWatcher::doorLockedLjud);
    row.unlockSound = doorField(&HouseDoorWatcher::doorUnLockedLjud);
    row.carve = doorField(&HouseDoorWatcher::Innerdoor);
    row.passThrough = true;
    return row;
}

}  // namespace game
