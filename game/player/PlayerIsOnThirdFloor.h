#pragma once
// The zone of the third floor.
#include "game/player/FloorZone.h"

class PlayerIsOnThirdFloor : public game::FloorZone {
public:
    static void describe(engine::Schema<PlayerIsOnThirdFloor>& s) { describeShared(s); }

protected:
    int floor() const override { return 3; }
};
