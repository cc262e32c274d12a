#pragma once
// The crow on "CrowParent".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class CrowControl : public engine::Behaviour {
public:
    bool playerSteal = false;  // the player reached into the nest: the crow attacks

    static void describe(engine::Schema<CrowControl>& s) {
        s.field("playerSteal", &CrowControl::playerSteal);
    }
};
