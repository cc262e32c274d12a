/*
 * Ties the shared BedButton behaviour to one bed by returning kBed3 from member().
 */
#pragma once
// The hide button of bed 3.
#include "game/player/BedButton.h"

class bedButton3 : public game::BedButton {
public:
    static void describe(engine::Schema<bedButton3>& s) { game::describeBed123(s); }

protected:
    const game::BedMember& member() const override { return game::kBed3; }
};
