#pragma once
// The safe hiding place, where neither hunter can strike him.
#include "game/player/HideVolume.h"

class hideNotTouchTrigger : public game::HideVolume {
public:
    static void describe(engine::Schema<hideNotTouchTrigger>& s) {
        s.field("hexina", &HideVolume::hexina).field("granpa", &HideVolume::granpa);
    }

protected:
    const game::HideVolumeMember& member() const override {
        static constexpr game::HideVolumeMember kMember{true, true, true, false, false, false, false};
        return kMember;
    }
};
