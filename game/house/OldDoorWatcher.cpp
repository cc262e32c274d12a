/*
 * Builds the row that the old doors share, taking only clips and tags from the caller and fixing
 * the rest.
 */
#include "game/house/OldDoorWatcher.h"

#include "game/house/DoorVocabulary.h"

namespace game {

DoorWatcherRow OldDoorWatcher::oldDoorRow(const char* openClip, const char* closeClip, const char* openTag,
                                          const char* closedTag) {
    // No sounds are named, so they keep the row's defaults. A blocked door has its own close
    // delay, 1 s against the usual 2 s.
    return {
        .openClip = openClip,
        .closeClip = closeClip,
        .openTag = openTag,
        .closedTag = closedTag,
        .openDelay = 2.0f,
        .closeDelay = 2.0f,
        .doorOpen = doorField(&OldDoorWatcher::DoorOpen),
        .leafOffWhileMoving = true,
        .carveSwitch = doorField(&OldDoorWatcher::doorStop),
        .blocked = doorField(&OldDoorWatcher::DoorBlocked),
        .blockedTag = doors::tags::kDoorLockedNoKey,
        .blockedCloseDelay = 1.0f,
    };
}

}  // namespace game
