#pragma once
// The crow at its nest, on "CrowParent".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class CrowControl : public engine::Behaviour {
public:
    bool playerSteal = false;  // the player reached into the nest: the crow attacks

    // A stone at the nest: the crow flies up out of the way for a moment.
    void CrowShot() {}

    static void describe(engine::Schema<CrowControl>& s) {
        s.field("playerSteal", &CrowControl::playerSteal).op("CrowShot", &CrowControl::CrowShot);
    }
};
