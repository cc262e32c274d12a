/*
 * Sets up the shared HideVolume with references to both hunters and a constant set of switches.
 */
#pragma once
// Inside a wardrobe.
#include "game/player/HideVolume.h"

class gardeTrigger : public game::HideVolume {
public:
    static void describe(engine::Schema<gardeTrigger>& s) {
        s.field("hexina", &HideVolume::hexina).field("granpa", &HideVolume::granpa);
    }

protected:
    const game::HideVolumeMember& member() const override {
        // Matched by position: only the first two switches are on.
        static constexpr game::HideVolumeMember kMember{true, true, false, false, false, false, false};
        return kMember;
    }
};
