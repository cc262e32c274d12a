#pragma once
// Something laid in a drawer moves with the drawer.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class objectIsMoving : public engine::Behaviour {
public:
    static void describe(engine::Schema<objectIsMoving>&) {}

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
