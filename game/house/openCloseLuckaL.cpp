#include "game/house/openCloseLuckaL.h"

#include "game/house/DoorVocabulary.h"

namespace {

using game::doorField;
namespace clips = game::doors::clips;
namespace tags = game::doors::tags;

const game::DoorWatcherRow kRow{
    .openClip = clips::kLuckaLOpen,
    .closeClip = clips::kLuckaLClose,
    .openTag = tags::kLuckaLOpen,
    .closedTag = tags::kLuckaLClosed,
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
    return kRow;
}

void openCloseLuckaL::describe(engine::Schema<openCloseLuckaL>& s) {
    s.field("DoorOpen", &openCloseLuckaL::DoorOpen)
        .field("DoorMoving", &openCloseLuckaL::DoorMoving)
        .field("doorljudOpen", &openCloseLuckaL::doorljudOpen)
        .field("doorljudClose", &openCloseLuckaL::doorljudClose);
}
