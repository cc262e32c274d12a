#pragma once
// The capture watcher on "Player": its public flags are the capture requests that the hunters,
// the moat monster, the ghost, the shot and a fatal fall raise.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class playerCaught : public engine::Behaviour {
public:
    bool hexinaTakePlayer = false;
    bool granpaTakePlayer = false;
    bool monsterTakePlayer = false;
    bool playerFallDead = false;
    bool duskmaidTakePlayer = false;
    bool playerIsShot = false;
    bool playerLostLife = false;  // latch: only the first request starts a sequence
    float playerLife = 0.0f;      // scene value, read by the fall recovery
    bool startFOV = false;        // the old woman holds the player: his view narrows

    static void describe(engine::Schema<playerCaught>& s) {
        s.field("hexinaTakePlayer", &playerCaught::hexinaTakePlayer)
            .field("granpaTakePlayer", &playerCaught::granpaTakePlayer)
            .field("monsterTakePlayer", &playerCaught::monsterTakePlayer)
            .field("playerFallDead", &playerCaught::playerFallDead)
            .field("duskmaidTakePlayer", &playerCaught::duskmaidTakePlayer)
            .field("playerIsShot", &playerCaught::playerIsShot)
            .field("playerLostLife", &playerCaught::playerLostLife)
            .field("playerLife", &playerCaught::playerLife)
            .field("startFOV", &playerCaught::startFOV);
    }
};
