#pragma once
// The option menu's way back to the menu: it asks first, and stores the sensitivity.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class BackToMenu : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> savedValue, gameController, AreYouSureText, OptionMenu;
    bool buttonClicked = false;  // read by nothing
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<BackToMenu>& s) {
        s.field("savedValue", &BackToMenu::savedValue)
            .field("gameController", &BackToMenu::gameController)
            .field("AreYouSureText", &BackToMenu::AreYouSureText)
            .field("OptionMenu", &BackToMenu::OptionMenu)
            .field("buttonClicked", &BackToMenu::buttonClicked)
            .field("btn1", &BackToMenu::btn1)
            .op("TaskOnClick", &BackToMenu::TaskOnClick);
    }

protected:
    void start() override;
};
