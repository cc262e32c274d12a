/*
 * Watches the left hatch through data alone. The row gives the shared DoorWatcher code the clips,
 * tags, delays and the fields for state, movement and sounds; no hook is overridden.
 */
#include "game/house/openCloseLuckaL.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorTags = game::doors::tags;

// The initializers must keep the order in which DoorWatcherRow declares its members. No obstacle
// is given, so this hatch has no field for carving.
const game::DoorWatcherRow kOpenCloseLuckaLRow{
    .openClip = doorClips::kLuckaLOpen,
    .closeClip = doorClips::kLuckaLClose,
    .openTag = doorTags::kLuckaLOpen,
    .closedTag = doorTags::kLuckaLClosed,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&openCloseLuckaL::DoorOpen),
    .moving = doorField(&openCloseLuckaL::DoorMoving),
    .openSound = doorField(&openCloseLuckaL::doorljudOpen),
    .closeSound = doorField(&openCloseLuckaL::doorljudClose),
    .passThrough = true,
};

}  // namespace

const game::DoorWatcherRow& openCloseLuckaL::row() const {
    return kOpenCloseLuckaLRow;
}

void openCloseLuckaL::describe(engine::Schema<openCloseLuckaL>& s) {
    s.field("DoorOpen", &openCloseLuckaL::DoorOpen)
        .field("DoorMoving", &openCloseLuckaL::DoorMoving)
        .field("doorljudOpen", &openCloseLuckaL::doorljudOpen)
        .field("doorljudClose", &openCloseLuckaL::doorljudClose);
}

ENGINE_REGISTER(openCloseLuckaL);
