#pragma once
// Throws a fresh body away from the player's shotgun, the harder the farther it stands.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class adForceToBody : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shotgun;  // "ShotgunParent"

    static void describe(engine::Schema<adForceToBody>& s) {
        s.field("shotgun", &adForceToBody::shotgun)
            .optional("found by name at start; without it the body is not thrown");
    }

protected:
    void start() override;
};
