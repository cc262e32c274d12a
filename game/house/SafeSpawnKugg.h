#pragma once
// A cog that falls where it cannot be reached is put back at its spawn point.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SafeSpawnKugg : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SpawnPoint;

    static void describe(engine::Schema<SafeSpawnKugg>& s) {
        s.field("SpawnPoint", &SafeSpawnKugg::SpawnPoint);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
