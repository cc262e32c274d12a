#pragma once
// One half of a broken plank that gives way, with its other half, under a hunter or a creature.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class brokenPlankaFall : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> otherFall;
    bool hasDestroyed = false;

    void activateGravity();
    engine::Routine destroyPlanka();

    static void describe(engine::Schema<brokenPlankaFall>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void fall();
};
