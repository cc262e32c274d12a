#pragma once
// The crawl hole: only the old woman is told, and the crouch button goes while he is inside.
#include "game/player/HideVolume.h"

class crawlHoleTrigger : public game::HideVolume {
public:
    static void describe(engine::Schema<crawlHoleTrigger>& s) {
        s.field("hexina", &HideVolume::hexina).field("crouchButton", &HideVolume::crouchButton);
    }

protected:
    const game::HideVolumeMember& member() const override {
        static constexpr game::HideVolumeMember kMember{true, false, false, false, true, false, true};
        return kMember;
    }
};
