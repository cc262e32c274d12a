#pragma once
// What an object looks like, as state: shown or not (the enabled flag), its own materials (one for
// each of its mesh's parts; `material` is the first), and its place in the scene's light maps.
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    Material material;                     // the first
    std::vector<Material> moreMaterials;   // the second and later, in order
    int lightmapIndex = -1;                // into the scene's light-map list; -1: none
    Vec4 lightmapScaleOffset{1, 1, 0, 0};  // scale x, y, offset x, y

    int materialCount() const { return 1 + static_cast<int>(moreMaterials.size()); }
    // 0 is `material`; null past the last.
    Material* materialAt(int index);

    static void describe(Schema<Renderer>& s) {
        s.field("material", &Renderer::material)
            .field("moreMaterials", &Renderer::moreMaterials)
            .field("lightmapIndex", &Renderer::lightmapIndex)
            .field("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
    }

protected:
    void awake() override;  // joins the trace of what the view meets
};

}  // namespace engine
