/*
 * Supplies the row for a door whose lock places come and go with its movement. The row covers
 * clips, tags and delays, while two hooks retag both lock colliders: untagged when a move starts,
 * tagged as lock places when the close delay ends. Opening therefore leaves them untagged until
 * the next full close.
 */
#include "game/house/OpenCloseSecDoor.h"

#include "game/house/DoorVocabulary.h"
#include "game/shared/Vocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// There is no fixed closedTag: closedTagText points at tagName, so each door brings its own closed
// tag.
const game::DoorWatcherRow kOpenCloseSecDoorRow = game::houseDoorRow({
    .openClip = doorClips::kHouseDoorOpen,
    .closeClip = doorClips::kHouseDoorClose,
    .rattleClip = doorClips::kHouseDoorLocked,
    .openTag = doorTags::kInnerDoorOpenCap,
    .lockedTag = doorTags::kInnerDoorLockedCap,
    .openDelay = 1.0f,
    .closeDelay = 1.0f,
    .rattleDelay = 1.0f,
    .practiceOff = doorField(&OpenCloseSecDoor::obs),
    .closedTagText = doorField(&OpenCloseSecDoor::tagName),
});

}  // namespace

const game::DoorWatcherRow& OpenCloseSecDoor::row() const {
    return kOpenCloseSecDoorRow;
}

void OpenCloseSecDoor::describe(engine::Schema<OpenCloseSecDoor>& s) {
    describeHouseDoor(s);
    s.field("obs", &OpenCloseSecDoor::obs)
        .optional("its own obstacle, fetched at start and switched off in practice")
        .field("doorlockCollider1", &OpenCloseSecDoor::doorlockCollider1)
        .field("doorlockCollider2", &OpenCloseSecDoor::doorlockCollider2)
        .field("tagName", &OpenCloseSecDoor::tagName);
}

// Nothing is locked into a moving door; its lock places are offered again only once it is shut.
void OpenCloseSecDoor::moveStarted(bool) {
    // The direction passed in is ignored, since opening and closing both withdraw the places.
    tagLockPlaces(game::tags::kUntagged);
}

void OpenCloseSecDoor::closeDelayEnded() {
    tagLockPlaces(doorTags::kPlaceDoorLock);
}

// Only the tags change; the colliders themselves are not switched on or off.
void OpenCloseSecDoor::tagLockPlaces(const char* tag) {
    step("doorlockCollider1", [&] { doorlockCollider1->tag = tag; });
    step("doorlockCollider2", [&] { doorlockCollider2->tag = tag; });
}

ENGINE_REGISTER(OpenCloseSecDoor);
