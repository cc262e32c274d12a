#pragma once
// Water whose texture drifts with the game clock.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class waterMoving : public engine::Behaviour {
public:
    float Scrollx = 0.5f;
    float Scrolly = 0.5f;

    static void describe(engine::Schema<waterMoving>& s) {
        s.field("Scrollx", &waterMoving::Scrollx).field("Scrolly", &waterMoving::Scrolly);
    }

protected:
    void update() override;
};
