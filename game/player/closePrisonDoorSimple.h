#pragma once
// The prison cell, told to the old woman once on entry.
#include "game/player/HideVolume.h"

class closePrisonDoorSimple : public game::HideVolume {
public:
    static void describe(engine::Schema<closePrisonDoorSimple>& s) { s.field("hexina", &HideVolume::hexina); }

protected:
    const game::HideVolumeMember& member() const override {
        static constexpr game::HideVolumeMember kMember{false, false, false, false, false, false, false};
        return kMember;
    }
};
