#pragma once
// Leaves a ragdoll in its own place 5 s after it appears, and goes.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class spawnRagdoll : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexinaRagdoll;  // template

    static void describe(engine::Schema<spawnRagdoll>& s) {
        s.field("hexinaRagdoll", &spawnRagdoll::hexinaRagdoll);
    }

protected:
    void start() override;

private:
    engine::Routine spawnLater();
};
