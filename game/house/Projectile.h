#pragma once
// What the fired stone and the plasma shot share: each physics step it flies straight on along
// its forward, and at its first contact it leaves its impact effect there, turned to stand on the
// surface, and is gone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"

namespace game {

class Projectile : public engine::Behaviour {
public:
    float speed = 0.0f;     // units per second
    float fireRate = 0.0f;  // not read

protected:
    // The impact effect template of the member.
    virtual const engine::Ref<engine::GameObject>& impact() const = 0;
    // A member whose effect may be left unset in the scene; otherwise an unset one is logged.
    virtual bool impactOptional() const { return false; }

    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& c) override;
    // Waits out the projectile's life and removes it.
    engine::Routine lifetime();
};

}  // namespace game
