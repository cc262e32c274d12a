#pragma once
// The ghost.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class EnemyAIDuskmaid : public engine::Behaviour {
public:
    bool teddyInVagga = false;  // the teddy lies in the crib: the crib is done with

    static void describe(engine::Schema<EnemyAIDuskmaid>& s) {
        s.field("teddyInVagga", &EnemyAIDuskmaid::teddyInVagga);
    }
};
