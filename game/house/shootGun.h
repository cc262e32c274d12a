#pragma once
// The player's shotgun: fires on a request from its button, casts the hit ray a moment after the
// shot and lets every target in the hit table react; every shot also leaves the noise that calls
// the hunters.
#include <optional>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

class shootGun : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // checkShotgun, FireplaceTimer, granpaKilledSleep
    engine::Ref<engine::GameObject> SeeRay1;         // the hit ray leaves along its forward
    engine::Ref<engine::GameObject> hexina;          // EnemyAIHexina
    engine::Ref<engine::GameObject> granpa;          // EnemyAIGrandpa
    engine::Ref<engine::GameObject> crow;
    engine::Ref<engine::GameObject> crowFeathers;
    engine::Ref<engine::GameObject> Monster;  // MoatMonsterControls
    engine::Ref<engine::GameObject> Robot;    // TicketRobotScript
    engine::Ref<engine::GameObject> Subway_window;
    engine::Ref<engine::GameObject> Subway_BrokenWindow;
    engine::Ref<engine::GameObject> playerShootAnim;  // the player's arms
    bool shooting = false;                            // the button's request
    int power = 500;                                  // push on a body that is hit
    engine::Ref<engine::GameObject> shotgunAnim;      // the gun model
    engine::Ref<engine::GameObject> soundHolder;      // soundEffects
    engine::Ref<engine::GameObject> theyHearSound;    // the shot's noise template
    engine::Ref<engine::GameObject> noiceDP;          // where the noise is left
    bool readyToShoot = false;                        // despite its name: a shot is cycling
    bool shootingOnGascan = false;                    // a gas can has gone up; no other will
    bool bulletHit = false;                           // a hit ray is pending
    engine::Ref<engine::GameObject> muzzleSmoke;      // template
    engine::Ref<engine::GameObject> shootPoint;       // the muzzle
    float weaponRange = 50.0f;
    float shootHitTime = 0.0f;                    // seconds since the shot while the ray is pending
    engine::Ref<engine::GameObject> impactSound;  // template left at the hit point

    static void describe(engine::Schema<shootGun>& s);

protected:
    void update() override;

private:
    void fireRequest();
    void fire();
    void hitRay();
    void applyTargets(const engine::RaycastHit& hit, const engine::Vec3& direction);
};
