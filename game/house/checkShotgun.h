#pragma once
// The shotgun's shell stock and fire cycle, on "GameController".
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class checkShotgun : public engine::Behaviour {
public:
    float HowMuchAmmo = 0.0f;  // shells carried, 0 to 2

    static void describe(engine::Schema<checkShotgun>& s) {
        s.field("HowMuchAmmo", &checkShotgun::HowMuchAmmo);
    }
};
