#pragma once
// The old man's eye. His sight comes with the rest of him; the start room already narrows it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class EnemyEyeGranpa : public engine::Behaviour {
public:
    bool notTouchPlayer = false;  // the player is locked in the start room

    static void describe(engine::Schema<EnemyEyeGranpa>& s) {
        s.field("notTouchPlayer", &EnemyEyeGranpa::notTouchPlayer);
    }
};
