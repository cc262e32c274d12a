#pragma once
// A hiding place; the hunters also forget he stood near them.
#include "game/player/HideVolume.h"

class hideTrigger : public game::HideVolume {
public:
    static void describe(engine::Schema<hideTrigger>& s) {
        s.field("hexina", &HideVolume::hexina).field("granpa", &HideVolume::granpa);
    }

protected:
    const game::HideVolumeMember& member() const override {
        static constexpr game::HideVolumeMember kMember{true, true, false, true, false, false, false};
        return kMember;
    }
};
