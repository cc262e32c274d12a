#pragma once
// The garbage-room door's zone: the hunters and the rats open the door by walking in.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class openSopdoorTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> door;

    static void describe(engine::Schema<openSopdoorTrigger>& s) {
        s.field("door", &openSopdoorTrigger::door);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
