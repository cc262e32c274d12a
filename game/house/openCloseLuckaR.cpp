/*
 * Watches the right hatch through data alone, handing the shared DoorWatcher code its clips, tags,
 * delays and fields. It is set up like the left hatch, with the same delays and pass-through.
 */
#include "game/house/openCloseLuckaR.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// The clips and tags are the right hatch's own; a change to the timing here does not reach the
// left hatch, which has a separate row.
const game::DoorWatcherRow kOpenCloseLuckaRRow{
    .openClip = doorClips::kLuckaROpen,
    .closeClip = doorClips::kLuckaRClose,
    .openTag = doorTags::kLuckaROpen,
    .closedTag = doorTags::kLuckaRClosed,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&openCloseLuckaR::DoorOpen),
    .moving = doorField(&openCloseLuckaR::DoorMoving),
    .openSound = doorField(&openCloseLuckaR::doorljudOpen),
    .closeSound = doorField(&openCloseLuckaR::doorljudClose),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseLuckaR::row() const {
    return kOpenCloseLuckaRRow;
}

void openCloseLuckaR::describe(engine::Schema<openCloseLuckaR>& s) {
    s.field("DoorOpen", &openCloseLuckaR::DoorOpen)
        .field("DoorMoving", &openCloseLuckaR::DoorMoving)
        .field("doorljudOpen", &openCloseLuckaR::doorljudOpen)
        .field("doorljudClose", &openCloseLuckaR::doorljudClose);
}

ENGINE_REGISTER(openCloseLuckaR);
