/*
 * Declares the No button's component: start hooks TaskOnClick to btn1, and the click only switches
 * two objects on and off.
 */
#pragma once
// No to leaving: back to the option menu, the game still frozen.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class AreYouSureNo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController, AreYouSureText, OptionMenu;
    bool buttonClicked = false;  // read by nothing
    // Dereferenced in start, so it has to be set by then.
    engine::Ref<engine::Button> btn1;

    // Reached by the button's click and, as a schema op, by name.
    void TaskOnClick();

    static void describe(engine::Schema<AreYouSureNo>& s) {
        s.field("gameController", &AreYouSureNo::gameController)
            .field("AreYouSureText", &AreYouSureNo::AreYouSureText)
            .field("OptionMenu", &AreYouSureNo::OptionMenu)
            .field("buttonClicked", &AreYouSureNo::buttonClicked)
            .field("btn1", &AreYouSureNo::btn1)
            .op("TaskOnClick", &AreYouSureNo::TaskOnClick);
    }

protected:
    void start() override;
};
