#pragma once
// The radio falls silent a while after it starts playing.
#include "game/house/SelfSwitchOff.h"

class PlayingRadioDisable : public game::SelfSwitchOff {
public:
    static void describe(engine::Schema<PlayingRadioDisable>& s) { describeSwitchOff(s); }
};
