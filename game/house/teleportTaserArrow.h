#pragma once
// Sends every taser arrow that enters it to a fixed point.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class teleportTaserArrow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> taserArrowTelePoint;

    static void describe(engine::Schema<teleportTaserArrow>& s) {
        s.field("taserArrowTelePoint", &teleportTaserArrow::taserArrowTelePoint);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
