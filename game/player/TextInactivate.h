#pragma once
// A floating hint text that starts at height 14.15.
#include "game/player/TextDrift.h"

class TextInactivate : public game::TextDrift {
public:
    TextInactivate() : TextDrift(14.15f) {}
    static void describe(engine::Schema<TextInactivate>& s) { describeDrift(s); }
};
