#pragma once
// The moat monster's brain.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class MoatMonsterControls : public engine::Behaviour {
public:
    bool huntPlayer = false;  // the moat alarm: the player is on the moat's ground
    bool playerDead = false;
    bool huntingPlayer = false;
    bool hitByGun = false;
    float hitByGunTimer = 0.0f;
    bool animPlayed = false;

    static void describe(engine::Schema<MoatMonsterControls>& s) {
        s.field("huntPlayer", &MoatMonsterControls::huntPlayer)
            .field("playerDead", &MoatMonsterControls::playerDead)
            .field("huntingPlayer", &MoatMonsterControls::huntingPlayer)
            .field("hitByGun", &MoatMonsterControls::hitByGun)
            .field("hitByGunTimer", &MoatMonsterControls::hitByGunTimer)
            .field("animPlayed", &MoatMonsterControls::animPlayed);
    }
};
