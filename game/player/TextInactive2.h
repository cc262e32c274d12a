#pragma once
// A floating hint text that starts at height 14.27.
#include "game/player/TextDrift.h"

class TextInactive2 : public game::TextDrift {
public:
    TextInactive2() : TextDrift(14.27f) {}
    static void describe(engine::Schema<TextInactive2>& s) { describeDrift(s); }
};
