/*
 * Sets up the shared HideVolume for the duct through a constant set of switches.
 */
#pragma once
// The ventilation duct: her eye goes dark until he leaves.
#include "game/player/HideVolume.h"

class crawlVentilTrumma : public game::HideVolume {
public:
    static void describe(engine::Schema<crawlVentilTrumma>& s) {
        s.field("hexina", &HideVolume::hexina)
            .field("hexinaEyes", &HideVolume::hexinaEyes)
            .field("crouchButton", &HideVolume::crouchButton);
    }

protected:
    const game::HideVolumeMember& member() const override {
        // The switches are matched by position, so their order must follow HideVolumeMember. Being
        // static, the set outlives the call that returns a reference to it.
        static constexpr game::HideVolumeMember kMember{false, false, false, false, true, true, true};
        return kMember;
    }
};
