#pragma once
// The old man's model: the events of his clips land here. His footsteps by the ground under him,
// the lock on his turn while he fires, and the shot itself, a ray cast from the muzzle until it
// hits something.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class GranpaFootstep : public engine::Behaviour {
public:
    std::vector<engine::AudioClip> footstepHexina;  // floors and any other ground
    std::vector<engine::AudioClip> footstepGrusHexina;
    std::vector<engine::AudioClip> footstepWaterHexina;
    engine::AudioClip shotgunSound;  // the gun's own; not played here
    bool walkGrus = false;
    bool walkFloor = false;
    bool walkWater = false;
    engine::Ref<engine::GameObject> granpa;  // his hunter object
    bool shoot = false;                      // the firing moment has come
    engine::Ref<engine::GameObject> shootPoint;
    engine::Ref<engine::GameObject> player;  // carries playerCaught
    engine::Ref<engine::GameObject> playerHitpoint;
    engine::Ref<engine::GameObject> hexina;  // her hunter object
    float weaponRange = 50.0f;
    engine::Ref<engine::GameObject> muzzleFlash;
    engine::Ref<engine::GameObject> impactSound;  // template
    engine::Ref<engine::GameObject> muzzleSmoke;  // template
    float shootHitTime = 0.0f;
    bool bulletHit = false;   // a shot is in flight
    float Inaccuracy = 0.0f;  // 0 or less: an exact shot
    float hitAccMin = 0.0f;
    float hitAccMax = 0.0f;

    // Animation events.
    void granpaShoot();
    void granpaNoRotate();
    void granpaRotate();
    void step();

    static void describe(engine::Schema<GranpaFootstep>& s);

protected:
    void start() override;
    void update() override;

private:
    void drawAccuracy();
    void fly();
    void endShot(const engine::Vec3& at);
    // Practice, or only the old woman plays: he walks and fires unseen and unheard.
    static bool outOfPlay();
    bool silentStepLogged_ = false;
};
