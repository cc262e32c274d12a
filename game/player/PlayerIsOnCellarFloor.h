/*
 * Supplies floor index 0 to FloorZone, whose onTriggerEnter raises that flag alone.
 */
#pragma once
// The cellar's zone.
#include "game/player/FloorZone.h"

class PlayerIsOnCellarFloor : public game::FloorZone {
public:
    static void describe(engine::Schema<PlayerIsOnCellarFloor>& s) { describeShared(s); }

protected:
    int floor() const override { return 0; }
};
