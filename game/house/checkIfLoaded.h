#pragma once
// The plasma gun model's gas cylinder and glow: the cylinder while the gun is loaded, the glow
// while the gas holds a shot.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class plasmaGunChecker;

class checkIfLoaded : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // found by name: plasmaGunChecker
    engine::Ref<engine::GameObject> gasCylinder;
    engine::Ref<engine::GameObject> gasGlow;

    static void describe(engine::Schema<checkIfLoaded>& s) {
        s.field("gameController", &checkIfLoaded::gameController)
            .optional("found by name at start")
            .field("gasCylinder", &checkIfLoaded::gasCylinder)
            .field("gasGlow", &checkIfLoaded::gasGlow);
    }

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<plasmaGunChecker> gauge_;  // on gameController, read every frame
};
