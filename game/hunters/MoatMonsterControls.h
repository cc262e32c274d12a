#pragma once
// The moat monster's brain.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class MoatMonsterControls : public engine::Behaviour {
public:
    bool huntPlayer = false;  // the moat alarm: the player is on the moat's ground
    bool hitByGun = false;    // a shot stuns it

    static void describe(engine::Schema<MoatMonsterControls>& s) {
        s.field("huntPlayer", &MoatMonsterControls::huntPlayer)
            .field("hitByGun", &MoatMonsterControls::hitByGun);
    }
};
