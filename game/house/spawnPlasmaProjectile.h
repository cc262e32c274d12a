#pragma once
// The plasma gun's projectile spawner: it only picks its projectile; nothing launches it.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class spawnPlasmaProjectile : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> firePoint;
    std::vector<engine::Ref<engine::GameObject>> vfx;  // projectile templates; the first is used
    engine::Ref<engine::GameObject> effectToSpawn;

    static void describe(engine::Schema<spawnPlasmaProjectile>& s) {
        s.field("firePoint", &spawnPlasmaProjectile::firePoint)
            .field("vfx", &spawnPlasmaProjectile::vfx)
            .field("effectToSpawn", &spawnPlasmaProjectile::effectToSpawn)
            .optional("the first of its effects, set at start");
    }

protected:
    void start() override;
};
