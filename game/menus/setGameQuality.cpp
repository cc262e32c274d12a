/*
 * Reads the stored quality once at start and hands the matching level to the renderer.
 */
#include "game/menus/setGameQuality.h"

#include "engine/core/Api.h"
#include "engine/render/RenderSettings.h"
#include "game/shared/SettingsKeys.h"

void setGameQuality::start() {
    // Setting and level run opposite ways: a stored 0 gives level 1, a stored 1 gives level 0.
    // Other values change nothing.
    const int stored = engine::settings().getInt(game::keys::kGraphSettings);
    if (stored == game::kLowQualitySetting)
        engine::renderSettings().setQualityLevel(game::kLowQualityLevel, true);
    if (stored == game::kHighQualitySetting)
        engine::renderSettings().setQualityLevel(game::kHighQualityLevel, true);
}

ENGINE_REGISTER(setGameQuality);
