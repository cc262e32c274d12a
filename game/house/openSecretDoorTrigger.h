#pragma once
// The secret door opens once, when the player walks into its zone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class openSecretDoorTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> door;
    engine::Ref<engine::GameObject> doorljud;     // its sound, shown as it opens
    engine::Ref<engine::GameObject> doorTrigger;  // removed after use

    static void describe(engine::Schema<openSecretDoorTrigger>& s) {
        s.field("door", &openSecretDoorTrigger::door)
            .field("doorljud", &openSecretDoorTrigger::doorljud)
            .field("doorTrigger", &openSecretDoorTrigger::doorTrigger);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
