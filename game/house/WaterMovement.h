#pragma once
// The well's water surface rocks and the pipe's water runs, both by the game clock.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

class WaterMovement : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> waterSurface, pipeWater;

    static void describe(engine::Schema<WaterMovement>& s) {
        s.field("waterSurface", &WaterMovement::waterSurface).field("pipeWater", &WaterMovement::pipeWater);
    }

protected:
    void update() override;
};
