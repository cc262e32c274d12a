#pragma once
// A broken car door that goes away a while after the scene lets it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class destroyCarDoor : public engine::Behaviour {
public:
    float brokenCardoorTimer = 20.0f;
    bool destroyBrokenCardorr = false;

    static void describe(engine::Schema<destroyCarDoor>& s) {
        s.field("brokenCardoorTimer", &destroyCarDoor::brokenCardoorTimer)
            .field("destroyBrokenCardorr", &destroyCarDoor::destroyBrokenCardorr);
    }

protected:
    void update() override;
};
