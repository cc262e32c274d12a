/*
 * Shows the stored graphics choice on two toggles and applies a new one. choose keeps exactly one
 * of its two flags set and ignores a choice already made.
 */
#include "game/menus/graphicsSettings.h"

#include "engine/core/Api.h"
#include "engine/render/RenderSettings.h"
#include "game/menus/setGameQuality.h"
#include "game/shared/SettingsKeys.h"

void graphicsSettings::start() {
    // Only the toggles: the level itself is the quality applier's.
    const int stored = engine::settings().getInt(game::keys::kGraphSettings);
    // A stored value that matches neither setting leaves both toggles alone.
    if (stored == game::kHighQualitySetting) highQualityToggle->setIsOn(true);
    if (stored == game::kLowQualitySetting) lowQualityToggle->setIsOn(true);
}

void graphicsSettings::choose(bool low) {
    bool& own = low ? lowOn : highOn;
    if (own) return;
    // Set before setIsOn, so a value change that leads back here returns at the flag.
    own = true;
    (low ? highOn : lowOn) = false;
    // The renderer takes a level and the store a setting; these are separate constants, not
    // interchangeable.
    engine::renderSettings().setQualityLevel(low ? game::kLowQualityLevel : game::kHighQualityLevel, true);
    engine::settings().setInt(game::keys::kGraphSettings,
                              low ? game::kLowQualitySetting : game::kHighQualitySetting);
    engine::Toggle& chosen = low ? *lowQualityToggle : *highQualityToggle;
    chosen.setIsOn(true);
    // The active choice cannot be pressed off; only the other one can be pressed.
    chosen.interactable = false;
    (low ? highQualityToggle : lowQualityToggle)->interactable = true;
}

ENGINE_REGISTER(graphicsSettings);
