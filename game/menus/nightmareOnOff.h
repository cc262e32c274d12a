#pragma once
// The nightmare switch ("NightMareOnOff" 1 on). It shows on for any stored value but 0, and swaps the
// menu's picture and, while the music is on, its music with the mode.
#include "game/menus/OptionToggles.h"
#include "game/shared/SettingsKeys.h"

class nightmareOnOff : public game::OneIsOnToggle {
public:
    engine::Ref<engine::GameObject> musicHolder, NightmareMusicHolder;
    engine::Ref<engine::GameObject> imageHolder;  // carries ChangeTextureNightmareMenu1

    static void describe(engine::Schema<nightmareOnOff>& s);

protected:
    const char* key() const override { return game::keys::kNightmareOnOff; }
    void showStoredEveryFrame(int value) override { m_Toggle->setIsOn(value != 0); }
    void changed(bool on) override;
};
