/*
 * Watches the back hatch through data alone: the row gives the shared DoorWatcher code the clips,
 * the delays and the DoorOpen field.
 */
#include "game/house/openCloseBaklucka.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace doorClips = game::doors::clips;
namespace doorNames = game::doors::names;

// As the state is kept in the name, openTag and closedTag hold object names here, not tags, and
// movingState adds a third.
const game::DoorWatcherRow kOpenCloseBakluckaRow{
    .openClip = doorClips::kOpenBaklucka,
    .closeClip = doorClips::kCloseBaklucka,
    .openTag = doorNames::kBakluckaOpen,
    .closedTag = doorNames::kBakluckaClose,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&openCloseBaklucka::DoorOpen),
    .stateInName = true,
    .movingState = doorNames::kBaklucka,
};

}  // namespace

const game::DoorWatcherRow& openCloseBaklucka::row() const {
    return kOpenCloseBakluckaRow;
}

void openCloseBaklucka::describe(engine::Schema<openCloseBaklucka>& s) {
    s.field("DoorOpen", &openCloseBaklucka::DoorOpen);
}

ENGINE_REGISTER(openCloseBaklucka);
