#pragma once
// An effect that goes a while after it comes.
#include "game/house/SelfSwitchOff.h"

class disablescript3 : public game::SelfSwitchOff {
public:
    static void describe(engine::Schema<disablescript3>& s) { describeSwitchOff(s); }
};
