/*
 * Gives the second train pair its own clips, tags and leaves, from one constant that both row()
 * and names() draw on, so the two stay in step.
 */
#include "game/house/OpenCloseTrainDoors2.h"

#include "game/house/DoorVocabulary.h"

namespace {

const game::TrainPairNames kOpenCloseTrainDoors2Names{
    .openClip = game::doors::clips::kTrainPairOpen2,
    .closeClip = game::doors::clips::kTrainPairClose2,
    .openTag = game::doors::tags::kTrainPairOpen2,
    .closedTag = game::doors::tags::kTrainPairClosed2,
    .leftLeaf = game::doors::names::kSubway2DoorL,
    .rightLeaf = game::doors::names::kSubway2DoorR,
};

}  // namespace

const game::DoorWatcherRow& OpenCloseTrainDoors2::row() const {
    // The static holds the row that pairRow builds; a reference to a plain local would dangle
    // after the return.
    static const game::DoorWatcherRow kRow = pairRow(kOpenCloseTrainDoors2Names);
    return kRow;
}

const game::TrainPairNames& OpenCloseTrainDoors2::names() const {
    return kOpenCloseTrainDoors2Names;
}

ENGINE_REGISTER(OpenCloseTrainDoors2);
