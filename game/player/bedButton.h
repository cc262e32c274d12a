/*
 * Ties the shared BedButton behaviour to one bed by returning kBed1 from member().
 */
#pragma once
// The hide button of bed 1.
#include "game/player/BedButton.h"

class bedButton : public game::BedButton {
public:
    static void describe(engine::Schema<bedButton>& s) { game::describeBed123(s); }

protected:
    const game::BedMember& member() const override { return game::kBed1; }
};
