/*
 * Declares the quit action and the objects it uses.
 */
#pragma once
// Quits the game from the menu.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class clickQuitButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> menuButtons, ljudHolder;
    bool buttonsounds = false;  // read by nothing

    // This class adds no click listener of its own, so the call has to come from outside, for
    // example through the op listed below.
    void QuitTheGame();

    static void describe(engine::Schema<clickQuitButton>& s) {
        s.field("menuButtons", &clickQuitButton::menuButtons)
            .field("ljudHolder", &clickQuitButton::ljudHolder)
            .field("buttonsounds", &clickQuitButton::buttonsounds)
            .op("QuitTheGame", &clickQuitButton::QuitTheGame);
    }
};
