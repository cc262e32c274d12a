/*
 * Reads the stored nightmare switch and puts a chosen texture on one of the renderer's materials.
 */
#include "game/menus/NightmareLook.h"

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/shared/SettingsKeys.h"

namespace game {

bool nightmareStored() {
    // Any stored value other than 1 counts as off.
    return engine::settings().getInt(keys::kNightmareOnOff) == 1;
}

void NightmareTexture::applyStored() {
    wear(nightmareStored() ? nightmareTexture : normalTexture);
}

void NightmareTexture::wear(const engine::Texture& t) {
    auto renderer = get<engine::Renderer>();
    engine::Material* m = renderer->materialAt(materialIndex_);
    if (!m) {
        // The index counts from 0 but the message from 1: index 0 with no materials logs "needs
        // material 1 but the renderer has 0".
        engine::logError(gameObject().path() + ": " + typeName() + " needs material " +
                         std::to_string(materialIndex_ + 1) + " but the renderer has " +
                         std::to_string(renderer->materialCount()));
        return;
    }
    m->mainTexture = t;
}

}  // namespace game
