#pragma once
// The fired stone's flight: straight on until its first contact, or gone after 3 s.
#include "engine/content/Registry.h"
#include "game/house/Projectile.h"

class StoneProjectileMoves : public game::Projectile {
public:
    engine::Ref<engine::GameObject> impactEffect;  // template left where it strikes

    static void describe(engine::Schema<StoneProjectileMoves>& s) {
        s.field("speed", &StoneProjectileMoves::speed)
            .field("fireRate", &StoneProjectileMoves::fireRate)
            .field("impactEffect", &StoneProjectileMoves::impactEffect);
    }

protected:
    const engine::Ref<engine::GameObject>& impact() const override { return impactEffect; }
    void start() override { startRoutine(lifetime()); }
};
