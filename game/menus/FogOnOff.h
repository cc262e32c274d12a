#pragma once
// The fog switch ("fogOnOff" 1 on); only this switch reads the key.
#include "game/menus/OptionToggles.h"
#include "game/shared/SettingsKeys.h"

class FogOnOff : public game::OneIsOnToggle {
public:
    bool fogOnOff = false;

    static void describe(engine::Schema<FogOnOff>& s) {
        describeShared(s);
        s.field("fogOnOff", &FogOnOff::fogOnOff);
    }

protected:
    const char* key() const override { return game::keys::kFogOnOff; }
};
