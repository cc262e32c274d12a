#pragma once
// The security door's zone: the player's arrival switches the landing trigger off, and a hunter
// leaving the zone shuts the open door behind him.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class closeSecDoor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> securityDoor;
    engine::Ref<engine::GameObject> landarTrigger;

    static void describe(engine::Schema<closeSecDoor>& s) {
        s.field("securityDoor", &closeSecDoor::securityDoor)
            .field("landarTrigger", &closeSecDoor::landarTrigger);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
