/*
 * Supplies the shared MapFloorZone with floor number 3 through mapFloor().
 */
#pragma once
// The map's zone of floor 3.
#include "game/player/MapFloorZone.h"

class floor3Trigger : public game::MapFloorZone {
public:
    static void describe(engine::Schema<floor3Trigger>& s) { describeShared(s); }

protected:
    int mapFloor() const override { return 3; }
};
