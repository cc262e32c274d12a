#pragma once
// The hunter choice: the dropdown stores which hunters play and the menu's figures follow it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"

class HexinaOrGranpa : public engine::Behaviour {
public:
    engine::Ref<engine::Dropdown> dropdownOptions;  // 0 both, 1 the old woman, 2 the old man
    engine::Ref<engine::GameObject> hexina, granpa;
    engine::Ref<engine::GameObject> shotgunSound;

    // The dropdown's value change.
    void PlayWithHexinaGrampsOrBothOptions();

    static void describe(engine::Schema<HexinaOrGranpa>& s) {
        s.field("dropdownOptions", &HexinaOrGranpa::dropdownOptions)
            .field("hexina", &HexinaOrGranpa::hexina)
            .field("granpa", &HexinaOrGranpa::granpa)
            .field("shotgunSound", &HexinaOrGranpa::shotgunSound)
            .op("PlayWithHexinaGrampsOrBothOptions", &HexinaOrGranpa::PlayWithHexinaGrampsOrBothOptions);
    }

protected:
    void start() override;
};
