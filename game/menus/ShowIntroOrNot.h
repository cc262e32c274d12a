#pragma once
// The intro switch: "introOnOff" 0 plays the intro when the game scene starts.
#include "game/menus/OptionToggles.h"
#include "game/shared/SettingsKeys.h"

class ShowIntroOrNot : public game::ZeroIsOnToggle {
public:
    static void describe(engine::Schema<ShowIntroOrNot>& s) { describeShared(s); }

protected:
    const char* key() const override { return game::keys::kIntroOnOff; }
};
