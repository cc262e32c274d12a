/*
 * Supplies the shared MapFloorZone with floor number 1 through mapFloor().
 */
#pragma once
// The map's zone of floor 1.
#include "game/player/MapFloorZone.h"

class floor1Trigger : public game::MapFloorZone {
public:
    static void describe(engine::Schema<floor1Trigger>& s) { describeShared(s); }

protected:
    int mapFloor() const override { return 1; }
};
