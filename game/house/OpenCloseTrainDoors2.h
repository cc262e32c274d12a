#pragma once
// The watcher of train door pair 2, on the pair's own clip player.
#include "engine/content/Registry.h"
#include "game/house/TrainDoorPair.h"

class OpenCloseTrainDoors2 : public game::TrainDoorPair {
public:
    static void describe(engine::Schema<OpenCloseTrainDoors2>& s) { describeFields(s); }

protected:
    const game::DoorWatcherRow& row() const override;
    const game::TrainPairNames& names() const override;
};
