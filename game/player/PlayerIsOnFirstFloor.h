#pragma once
// The zone of the first floor.
#include "game/player/FloorZone.h"

class PlayerIsOnFirstFloor : public game::FloorZone {
public:
    static void describe(engine::Schema<PlayerIsOnFirstFloor>& s) { describeShared(s); }

protected:
    int floor() const override { return 1; }
};
