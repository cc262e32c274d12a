#pragma once
// The nightmare look's shared core: whether nightmare mode is stored, and a texture pair that one
// of the renderer's own materials wears.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

bool nightmareStored();

class NightmareTexture : public engine::Behaviour {
public:
    engine::Texture normalTexture, nightmareTexture;

    template <class T>
    static void describeTextures(engine::Schema<T>& s) {
        s.field("normalTexture", &NightmareTexture::normalTexture)
            .field("nightmareTexture", &NightmareTexture::nightmareTexture);
    }

protected:
    explicit NightmareTexture(int materialIndex) : materialIndex_(materialIndex) {}
    // The stored mode's texture, once, as the object starts.
    void applyStored();
    // A renderer with too few materials is logged and left as it is.
    void wear(const engine::Texture& t);

private:
    int materialIndex_;
};

}  // namespace game
