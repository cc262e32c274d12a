#pragma once
// The sauna, told to the old woman once on entry.
#include "game/player/HideVolume.h"

class BastuTrigger : public game::HideVolume {
public:
    static void describe(engine::Schema<BastuTrigger>& s) { s.field("hexina", &HideVolume::hexina); }

protected:
    const game::HideVolumeMember& member() const override {
        static constexpr game::HideVolumeMember kMember{false, false, false, false, false, false, false};
        return kMember;
    }
};
