#pragma once
// A plasma shot: its muzzle flash where it leaves, straight flight until its first contact, an
// impact there, and gone after 3 s.
#include "engine/content/Registry.h"
#include "game/house/Projectile.h"

class plasmaProjectileMove : public game::Projectile {
public:
    engine::Ref<engine::GameObject> muzzleEffect;     // template
    engine::Ref<engine::GameObject> impactEffect;     // template
    engine::Ref<engine::GameObject> explosionEffect;  // template, not read

    static void describe(engine::Schema<plasmaProjectileMove>& s) {
        s.field("speed", &plasmaProjectileMove::speed)
            .field("fireRate", &plasmaProjectileMove::fireRate)
            .field("muzzleEffect", &plasmaProjectileMove::muzzleEffect)
            .field("impactEffect", &plasmaProjectileMove::impactEffect)
            .field("explosionEffect", &plasmaProjectileMove::explosionEffect)
            .optional("nothing in play reads it");
    }

protected:
    const engine::Ref<engine::GameObject>& impact() const override { return impactEffect; }
    bool impactOptional() const override { return true; }
    void start() override;
    void onCollisionEnter(const engine::Collision& c) override;

private:
    engine::Routine flash();
};
