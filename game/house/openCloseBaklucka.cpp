#include "game/house/openCloseBaklucka.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace names = game::doors::names;

const game::DoorWatcherRow kRow{
    .openClip = clips::kOpenBaklucka,
    .closeClip = clips::kCloseBaklucka,
    .openTag = names::kBakluckaOpen,
    .closedTag = names::kBakluckaClose,
    .openDelay = 0.5f,
    .closeDelay = 0.5f,
    .doorOpen = doorField(&openCloseBaklucka::DoorOpen),
    .stateInName = true,
    .movingState = names::kBaklucka,
};

}  // namespace

const game::DoorWatcherRow& openCloseBaklucka::row() const {
    return kRow;
}

void openCloseBaklucka::describe(engine::Schema<openCloseBaklucka>& s) {
    s.field("DoorOpen", &openCloseBaklucka::DoorOpen);
}
