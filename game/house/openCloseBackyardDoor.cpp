/*
 * Watches the backyard door mostly through data: the row gives the shared DoorWatcher code its
 * clips, tags, delays and fields. The code of its own is passedThrough, which opens the door for
 * the baby and relies on the same DoorOpen and DoorMoving flags that the row names.
 */
#include "game/house/openCloseBackyardDoor.h"

#include "engine/animation/Animation.h"
#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// Mind the case: DoorOpen is the state flag, while doorOpen is the opening sound.
const game::DoorWatcherRow kOpenCloseBackyardDoorRow{
    .openClip = doorClips::kHouseDoorOpen,
    .closeClip = doorClips::kHouseDoorClose,
    .openTag = doorTags::kInnerDoorOpenCap,
    .closedTag = doorTags::kInnerDoorClosedCap,
    .openDelay = 0.6f,
    .closeDelay = 0.6f,
    .doorOpen = doorField(&openCloseBackyardDoor::DoorOpen),
    .moving = doorField(&openCloseBackyardDoor::DoorMoving),
    .openSound = doorField(&openCloseBackyardDoor::doorOpen),
    .closeSound = doorField(&openCloseBackyardDoor::doorClose),
    .carve = doorField(&openCloseBackyardDoor::Innerdoor),
    .practiceOff = doorField(&openCloseBackyardDoor::obs),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseBackyardDoor::row() const {
    return kOpenCloseBackyardDoorRow;
}

void openCloseBackyardDoor::describe(engine::Schema<openCloseBackyardDoor>& s) {
    s.field("animHolder", &openCloseBackyardDoor::animHolder)
        .field("DoorOpen", &openCloseBackyardDoor::DoorOpen)
        .field("DoorMoving", &openCloseBackyardDoor::DoorMoving)
        .field("Innerdoor", &openCloseBackyardDoor::Innerdoor)
        .field("doorOpen", &openCloseBackyardDoor::doorOpen)
        .field("doorClose", &openCloseBackyardDoor::doorClose)
        .field("obs", &openCloseBackyardDoor::obs)
        .optional("its own obstacle, fetched at start and switched off in practice");
}

// The baby opens the shut door by walking into it, as the hunters open the house doors.
void openCloseBackyardDoor::passedThrough(engine::Collider& other) {
    // A door that is open or still swinging is left alone, or the baby would send it through its
    // open clip again.
    if (!other.gameObject().compareTag(doorTags::kBaby) || DoorMoving || DoorOpen) return;
    // Only the clip is started here, the same one the row has as openClip; the state flags are not
    // touched.
    step("animHolder", [&] { animHolder->get<engine::Animation>()->play(doorClips::kHouseDoorOpen); });
}

ENGINE_REGISTER(openCloseBackyardDoor);
