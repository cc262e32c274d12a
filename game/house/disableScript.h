#pragma once
// An effect that goes a while after it comes.
#include "game/house/SelfSwitchOff.h"

class disableScript : public game::SelfSwitchOff {
public:
    static void describe(engine::Schema<disableScript>& s) { describeSwitchOff(s); }
};
