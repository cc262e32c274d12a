#pragma once
// The hide button of the coffin in the house.
#include "game/player/CoffinButton.h"

class coffinButton : public game::CoffinButton {
public:
    static void describe(engine::Schema<coffinButton>& s) { describeShared(s); }
};
