#pragma once
// The zone of the fourth floor: no floor flag, so a respawning hunter gets up where it fell.
#include "game/player/FloorZone.h"

class PlayerIsOnFourthFloor : public game::FloorZone {
public:
    static void describe(engine::Schema<PlayerIsOnFourthFloor>& s) { describeShared(s); }

protected:
    int floor() const override { return kNoFloorFlag; }
};
