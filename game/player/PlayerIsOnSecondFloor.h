#pragma once
// The zone of the second floor.
#include "game/player/FloorZone.h"

class PlayerIsOnSecondFloor : public game::FloorZone {
public:
    static void describe(engine::Schema<PlayerIsOnSecondFloor>& s) { describeShared(s); }

protected:
    int floor() const override { return 2; }
};
