#pragma once
// The hide button of bed 4, which tells nobody that the player lies there.
#include "game/player/BedButton.h"

class bedButton4 : public game::BedButton {
public:
    static void describe(engine::Schema<bedButton4>& s) {
        describeShared(s);
        s.field("shootGunButtonHolder", &BedButton::shootGunButtonHolder)
            .field("throwButtonHolder", &BedButton::throwButtonHolder);
    }

protected:
    const game::BedMember& member() const override { return game::kBed4; }
};
