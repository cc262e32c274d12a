#pragma once
// A rigid-body creature that turns to the player and closes in on him between 2 and 10 m, pushed
// toward him all the while.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

class CreatureMovement : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;  // the player, found at start
    int moveSpeed = 0;
    int rotationSpeed = 0;  // also the strength of the push
    int maxDistance = 2;
    int aggroDistance = 10;
    engine::Ref<engine::GameObject> myTransform;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vec3 dir{0.0f};

    static void describe(engine::Schema<CreatureMovement>& s) {
        using T = CreatureMovement;
        s.field("target", &T::target)
            .optional("the player, found at start")
            .field("moveSpeed", &T::moveSpeed)
            .field("rotationSpeed", &T::rotationSpeed)
            .field("maxDistance", &T::maxDistance)
            .field("aggroDistance", &T::aggroDistance)
            .field("rb", &T::rb)
            .field("dir", &T::dir);
    }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
};
