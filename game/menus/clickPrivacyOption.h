/*
 * Declares the button that reopens the consent dialog. It hands the same pair of objects to the
 * shared dialog function as StartTheApp does, but without looking at the stored answer first.
 */
#pragma once
// The menu's privacy button opens the consent dialog again.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class clickPrivacyOption : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> GDPRmenu, menuButtons;
    // Must be set before start, which adds the click listener to it.
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<clickPrivacyOption>& s) {
        s.field("GDPRmenu", &clickPrivacyOption::GDPRmenu)
            .field("menuButtons", &clickPrivacyOption::menuButtons)
            .field("btn1", &clickPrivacyOption::btn1)
            .op("TaskOnClick", &clickPrivacyOption::TaskOnClick);
    }

protected:
    void start() override;
};
