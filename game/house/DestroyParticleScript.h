#pragma once
// A one-off effect that removes itself once its last particle is gone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class DestroyParticleScript : public engine::Behaviour {
public:
    static void describe(engine::Schema<DestroyParticleScript>&) {}

protected:
    void start() override;
};
