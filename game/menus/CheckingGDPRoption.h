#pragma once
// The privacy dialog's answers: the same choice, given again later. Either answer counts as answered.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CheckingGDPRoption : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> GDPRmenu, menuButtons;

    void AcceptGdprButton();
    void RejectGdprButton();

    static void describe(engine::Schema<CheckingGDPRoption>& s) {
        s.field("GDPRmenu", &CheckingGDPRoption::GDPRmenu)
            .field("menuButtons", &CheckingGDPRoption::menuButtons)
            .op("AcceptGdprButton", &CheckingGDPRoption::AcceptGdprButton)
            .op("RejectGdprButton", &CheckingGDPRoption::RejectGdprButton);
    }

private:
    void answer(bool given);
};
