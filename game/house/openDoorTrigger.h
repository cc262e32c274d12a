#pragma once
// A zone behind a house door: a hunter leaving it closes the door he came through.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class openDoorTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> door;

    static void describe(engine::Schema<openDoorTrigger>& s) { s.field("door", &openDoorTrigger::door); }

protected:
    void onTriggerExit(engine::Collider& other) override;
};
