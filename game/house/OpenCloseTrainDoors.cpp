/*
 * Feeds one set of clip, tag and leaf names to the shared train pair logic, directly through
 * names() and as a full row through row().
 */
#include "game/house/OpenCloseTrainDoors.h"

#include "game/house/DoorVocabulary.h"

namespace {

const game::TrainPairNames kOpenCloseTrainDoorsNames{
    .openClip = game::doors::clips::kTrainPairOpen,
    .closeClip = game::doors::clips::kTrainPairClose,
    .openTag = game::doors::tags::kTrainPairOpen,
    .closedTag = game::doors::tags::kTrainPairClosed,
    .leftLeaf = game::doors::names::kSubway1DoorL,
    .rightLeaf = game::doors::names::kSubway1DoorR,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseTrainDoors::row() const {
    // Built on the first call and kept, because row() returns a reference that has to outlive the
    // call.
    static const game::DoorWatcherRow kRow = pairRow(kOpenCloseTrainDoorsNames);
    return kRow;
}

const game::TrainPairNames& OpenCloseTrainDoors::names() const {
    return kOpenCloseTrainDoorsNames;
}

ENGINE_REGISTER(OpenCloseTrainDoors);
