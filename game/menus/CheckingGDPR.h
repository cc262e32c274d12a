/*
 * Offers accept and reject as two scene operations over one private answer(), which differ only in
 * the flag they pass.
 */
#pragma once
// The first consent dialog's answers. Either answer counts as answered.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CheckingGDPR : public engine::Behaviour {
public:
    // Each answer hides the first and shows the second, so the scene must set both.
    engine::Ref<engine::GameObject> GDPRmenu, menuButtons;

    void AcceptGdprButton();
    void RejectGdprButton();

    static void describe(engine::Schema<CheckingGDPR>& s) {
        s.field("GDPRmenu", &CheckingGDPR::GDPRmenu)
            .field("menuButtons", &CheckingGDPR::menuButtons)
            .op("AcceptGdprButton", &CheckingGDPR::AcceptGdprButton)
            .op("RejectGdprButton", &CheckingGDPR::RejectGdprButton);
    }

private:
    void answer(bool given);
};
