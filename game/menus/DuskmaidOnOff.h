#pragma once
// The ghost switch: "duskmaidOnOff" 0 lets the ghost play; its figure in the menu follows the switch.
#include "game/menus/OptionToggles.h"
#include "game/shared/SettingsKeys.h"

class DuskmaidOnOff : public game::ZeroIsOnToggle {
public:
    engine::Ref<engine::GameObject> duskmaidHolder;

    static void describe(engine::Schema<DuskmaidOnOff>& s) {
        describeShared(s);
        s.field("duskmaidHolder", &DuskmaidOnOff::duskmaidHolder);
    }

protected:
    const char* key() const override { return game::keys::kDuskmaidOnOff; }
    void follow(bool on) override { duskmaidHolder->setActive(on); }
};
