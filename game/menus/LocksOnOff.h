#pragma once
// The two-locks switch ("twoLocksOnOff" 1 on); only this switch reads the key.
#include "game/menus/OptionToggles.h"
#include "game/shared/SettingsKeys.h"

class LocksOnOff : public game::OneIsOnToggle {
public:
    bool twoLocksOnOff = false;

    static void describe(engine::Schema<LocksOnOff>& s) {
        describeShared(s);
        s.field("twoLocksOnOff", &LocksOnOff::twoLocksOnOff);
    }

protected:
    const char* key() const override { return game::keys::kTwoLocksOnOff; }
};
