#pragma once
// The ghost's brain.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class EnemyAIDuskmaid : public engine::Behaviour {
public:
    bool NotInGame = false;        // she plays no part in this game
    bool playerIsDead = false;     // a capture runs: she hides and keeps away
    bool goHide = false;           // she has hidden for the capture
    bool teddyInVagga = false;     // the teddy lies in the crib: the crib is done with
    bool duskmaidPassive = false;  // the player lies under a bed: she keeps away

    // Sent away at once when the player crawls under a bed; her leaving comes with the rest of her.
    void Teleportaway() {}

    // Back in the game a while after the end of a day begins.
    engine::Routine startDuskmaid();

    static void describe(engine::Schema<EnemyAIDuskmaid>& s) {
        s.field("NotInGame", &EnemyAIDuskmaid::NotInGame)
            .field("playerIsDead", &EnemyAIDuskmaid::playerIsDead)
            .field("goHide", &EnemyAIDuskmaid::goHide)
            .field("teddyInVagga", &EnemyAIDuskmaid::teddyInVagga)
            .field("duskmaidPassive", &EnemyAIDuskmaid::duskmaidPassive)
            .op("Teleportaway", &EnemyAIDuskmaid::Teleportaway);
    }
};
