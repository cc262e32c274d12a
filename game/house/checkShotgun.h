#pragma once
// The shotgun's shell stock and fire cycle, on "GameController": draws the shells, plays the
// reload after a shot that left one and re-arms the gun 1.5 s after each shot.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class checkShotgun : public engine::Behaviour {
public:
    float HowMuchAmmo = 0.0f;  // shells carried, 0 to 2
    engine::Ref<engine::GameObject> ammo1Pic, ammo2Pic;
    float shootAgainTimer = 0.0f;                 // seconds since the shot
    bool haveShot = false;                        // a shot is cycling
    bool reload = false;                          // this cycle's reload sound has played
    engine::Ref<engine::GameObject> gunHolder;    // shootGun
    engine::Ref<engine::GameObject> soundHolder;  // soundEffects

    static void describe(engine::Schema<checkShotgun>& s);

protected:
    void start() override;
    void update() override;
};
