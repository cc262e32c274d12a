#pragma once
// The hide button of the coffin in the backyard.
#include "game/player/CoffinButton.h"

class coffinButtonBackyard : public game::CoffinButton {
public:
    static void describe(engine::Schema<coffinButtonBackyard>& s) { describeShared(s); }
};
