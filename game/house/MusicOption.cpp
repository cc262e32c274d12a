/*
 * Translates two stored integers into yes and no: music is on at 0, while nightmare mode is on at
 * 1.
 */
#include "game/house/MusicOption.h"

#include "engine/core/Api.h"
#include "game/shared/SettingsKeys.h"

namespace game {

namespace {
constexpr int kOn = 0;
constexpr int kOff = 1;
constexpr int kNightmare = 1;
}  // namespace

bool musicOptionIs(int value) {
    return engine::settings().getInt(keys::kMusicOnOff) == value;
}

void writeMusicOption(bool on) {
    // Only the setting is written; a toggle already on screen is not moved by it.
    engine::settings().setInt(keys::kMusicOnOff, on ? kOn : kOff);
}

bool nightmareMode() {
    return engine::settings().getInt(keys::kNightmareOnOff) == kNightmare;
}

void applyMusicOption(engine::Toggle& toggle) {
    if (musicOptionIs(kOn))
        toggle.setIsOn(true);
    else if (musicOptionIs(kOff))
        toggle.setIsOn(false);
}

}  // namespace game
