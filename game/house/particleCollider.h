#pragma once
// A debug line when its particles hit a vase.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class particleCollider : public engine::Behaviour {
public:
    static void describe(engine::Schema<particleCollider>&) {}

protected:
    void onParticleCollision(engine::GameObject& other) override;
};
