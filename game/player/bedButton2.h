/*
 * Ties the shared BedButton behaviour to one bed by returning kBed2 from member().
 */
#pragma once
// The hide button of bed 2.
#include "game/player/BedButton.h"

class bedButton2 : public game::BedButton {
public:
    static void describe(engine::Schema<bedButton2>& s) { game::describeBed123(s); }

protected:
    const game::BedMember& member() const override { return game::kBed2; }
};
