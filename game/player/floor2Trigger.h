/*
 * Supplies the shared MapFloorZone with floor number 2 through mapFloor().
 */
#pragma once
// The map's zone of floor 2.
#include "game/player/MapFloorZone.h"

class floor2Trigger : public game::MapFloorZone {
public:
    static void describe(engine::Schema<floor2Trigger>& s) { describeShared(s); }

protected:
    int mapFloor() const override { return 2; }
};
