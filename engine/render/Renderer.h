#pragma once
// What an object looks like, as state: shown or not (the enabled flag), its own material, and its
// place in the scene's light maps.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    Material material;
    int lightmapIndex = -1;                // into the scene's light-map list; -1: none
    Vec4 lightmapScaleOffset{1, 1, 0, 0};  // scale x, y, offset x, y

    static void describe(Schema<Renderer>& s) {
        s.field("material", &Renderer::material)
            .field("lightmapIndex", &Renderer::lightmapIndex)
            .field("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
    }
};

}  // namespace engine
