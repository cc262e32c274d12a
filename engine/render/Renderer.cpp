/*
 * Registers each waking renderer with the sight trace, if there is one, and looks up materials by
 * index.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SightTrace.h"

namespace engine {

void Renderer::awake() {
    if (auto* sight = gameObject().engine().module<SightTrace>()) sight->add(*this);
}

Material* Renderer::materialAt(int index) {
    if (index == 0) return &material;
    if (index < 0 || index > static_cast<int>(moreMaterials.size())) return nullptr;
    // Index 1 is moreMaterials[0].
    return &moreMaterials[static_cast<size_t>(index) - 1];
}

}  // namespace engine
