#pragma once
// The hunt-music fader on the hunters' and the player's music holder.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class fadeUpDownHexinaHunt : public engine::Behaviour {
public:
    bool hexinaHunting = false;  // while either is set the hunt music plays
    bool granpaHunting = false;
    bool playerGameOver = false;  // fades all music out

    static void describe(engine::Schema<fadeUpDownHexinaHunt>& s) {
        s.field("hexinaHunting", &fadeUpDownHexinaHunt::hexinaHunting)
            .field("granpaHunting", &fadeUpDownHexinaHunt::granpaHunting)
            .field("playerGameOver", &fadeUpDownHexinaHunt::playerGameOver);
    }
};
