/*
 * Describes the small doors to the shared door watcher as one constant row of clips, tags, delays
 * and member bindings. The base class reads that row through row(), so no movement logic lives
 * here, and describe() registers the same members with the engine.
 */
#include "game/house/OpenCloseSmallDoors.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// DoorOpen and doorOpen differ only in case: the first is the state flag, the second the opening
// sound. The same care is needed with doorLocked, a flag, and doorLockedLjud, its sound.
const game::DoorWatcherRow kOpenCloseSmallDoorsRow{
    .openClip = doorClips::kSmallDoorOpen,
    .closeClip = doorClips::kSmallDoorClose,
    .rattleClip = doorClips::kSmallDoorLocked,
    .openTag = doorTags::kSmallDoorOpenTag,
    .closedTag = doorTags::kSmallDoorClosedTag,
    .openDelay = 1.0f,
    .closeDelay = 1.0f,
    .rattleDelay = 1.0f,
    .doorOpen = doorField(&OpenCloseSmallDoors::DoorOpen),
    .moving = doorField(&OpenCloseSmallDoors::DoorMoving),
    .rattleLatch = doorField(&OpenCloseSmallDoors::doorLocked),
    .openSound = doorField(&OpenCloseSmallDoors::doorOpen),
    .closeSound = doorField(&OpenCloseSmallDoors::doorClose),
    .rattleSound = doorField(&OpenCloseSmallDoors::doorLockedLjud),
    .carve = doorField(&OpenCloseSmallDoors::Innerdoor),
    .practiceOff = doorField(&OpenCloseSmallDoors::obs),
    .passThrough = true,
    .closeClearsRattle = false,
    .passThroughPlayerOnly = true,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseSmallDoors::row() const {
    return kOpenCloseSmallDoorsRow;
}

void OpenCloseSmallDoors::describe(engine::Schema<OpenCloseSmallDoors>& s) {
    // The strings stand apart from the member names, so renaming a member leaves its registered
    // name as it was.
    s.field("DoorOpen", &OpenCloseSmallDoors::DoorOpen)
        .field("DoorMoving", &OpenCloseSmallDoors::DoorMoving)
        .field("Innerdoor", &OpenCloseSmallDoors::Innerdoor)
        .field("doorOpen", &OpenCloseSmallDoors::doorOpen)
        .field("doorClose", &OpenCloseSmallDoors::doorClose)
        .field("doorLocked", &OpenCloseSmallDoors::doorLocked)
        .field("doorLockedLjud", &OpenCloseSmallDoors::doorLockedLjud)
        .field("obs", &OpenCloseSmallDoors::obs)
        .optional("its own obstacle, fetched at start and switched off in practice");
}

ENGINE_REGISTER(OpenCloseSmallDoors);
