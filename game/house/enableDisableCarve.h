#pragma once
// The carving switch of an old door, on the object that carries the door's obstacle: the old-door
// watchers only say whether the door stands open, and this follows it every frame.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshObstacle.h"

class enableDisableCarve : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshObstacle> Innerdoor;  // fetched from this object when it starts
    bool doorOpenCarve = false;                      // the door stands open

    static void describe(engine::Schema<enableDisableCarve>& s) {
        s.field("Innerdoor", &enableDisableCarve::Innerdoor)
            .optional("its own obstacle, found at start")
            .field("doorOpenCarve", &enableDisableCarve::doorOpenCarve);
    }

protected:
    void start() override;
    void update() override;
};
