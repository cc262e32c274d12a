#pragma once
// Yes to leaving: the sensitivity is stored and the game controller takes the player to the menu.
// An advert is asked for as soon as the button starts, so one may be ready by then.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class AreYouSureYes : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> savedValue, gameController;
    bool buttonClicked = false;  // read by nothing
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<AreYouSureYes>& s) {
        s.field("savedValue", &AreYouSureYes::savedValue)
            .field("gameController", &AreYouSureYes::gameController)
            .field("buttonClicked", &AreYouSureYes::buttonClicked)
            .field("btn1", &AreYouSureYes::btn1)
            .op("TaskOnClick", &AreYouSureYes::TaskOnClick);
    }

protected:
    void start() override;
};
