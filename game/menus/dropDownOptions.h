#pragma once
// The difficulty toggles of the options panel, with the hunter choice and the menu's figures. Each
// frame the panel shows the stored difficulty; Extreme forces both hunters, Practice leaves the
// hunters out of the choice altogether.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

class dropDownOptions : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> easyDiffToggle, normalDiffToggle, hardDiffToggle, extremeDiffToggle,
        practiceDiffToggle;
    // Which difficulty this panel selected last; all clear when the scene starts, so the first press
    // after a load always stores.
    bool easyModeOn = false, normalModeOn = false, hardModeOn = false, extremeModeOn = false,
         practiseModeOn = false;
    engine::Ref<engine::Dropdown> HexinaGrampsBothToggle;
    engine::Ref<engine::GameObject> ChooseEnemy;
    engine::Ref<engine::GameObject> hexina, granpa;  // the menu's figures
    engine::Ref<engine::GameObject> shotgunSound;

    void SetEasyDiff() { select(0); }
    void SetNormalDiff() { select(1); }
    void SetHardDiff() { select(2); }
    void SetExtremeDiff() { select(3); }
    void SetPracticeDiff() { select(4); }

    static void describe(engine::Schema<dropDownOptions>& s);

protected:
    void update() override;

private:
    void select(int difficulty);
};
