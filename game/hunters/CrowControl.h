#pragma once
// The crow at its nest, on "CrowParent". It settles 3.8 s after it is shown, turns to a player
// within 6 m of it, attacks a hand in its nest and flies up out of the way of a stone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class CrowControl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;          // the player
    engine::Ref<engine::GameObject> CrowAnimHolder;  // "idle", "fly", "attack"
    engine::Ref<engine::GameObject> crowShootLjud;
    float speed = 0.0f;  // radians per second
    float distanceTarget = 0.0f;
    bool playerNear = false;
    bool playerSteal = false;  // the player reached into the nest: the crow attacks
    bool isAttacking = false;
    bool crowGetShot = false;
    bool crowDead = false;

    // A stone at the nest: the crow flies up out of the way for a moment.
    void CrowShot();
    engine::Routine CrowFlying();
    engine::Routine AvoidShot();
    engine::Routine crowProtectItem();

    static void describe(engine::Schema<CrowControl>& s) {
        s.field("target", &CrowControl::target)
            .field("CrowAnimHolder", &CrowControl::CrowAnimHolder)
            .field("crowShootLjud", &CrowControl::crowShootLjud)
            .field("speed", &CrowControl::speed)
            .field("distanceTarget", &CrowControl::distanceTarget)
            .field("playerNear", &CrowControl::playerNear)
            .field("playerSteal", &CrowControl::playerSteal)
            .field("isAttacking", &CrowControl::isAttacking)
            .field("crowGetShot", &CrowControl::crowGetShot)
            .field("crowDead", &CrowControl::crowDead)
            .op("CrowShot", &CrowControl::CrowShot);
    }

protected:
    void onEnable() override;
    void update() override;
};
