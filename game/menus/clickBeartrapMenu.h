/*
 * Declares the bear trap's button, its two pictures and the flag that lets a click through once.
 */
#pragma once
// The menu's bear trap: touched, it snaps shut, once.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class clickBeartrapMenu : public engine::Behaviour {
public:
    // start adds the click listener to this button, so it has to be set before then.
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::GameObject> beartrapOpen, beartrapClose, SoundHolder;  // SoundHolder: read by nothing
    // Set by the first click and not cleared by this class, so the trap stays shut for the life of
    // the component.
    bool beartrapOK = false;

    void TaskOnClick();

    static void describe(engine::Schema<clickBeartrapMenu>& s) {
        s.field("btn1", &clickBeartrapMenu::btn1)
            .field("beartrapOpen", &clickBeartrapMenu::beartrapOpen)
            .field("beartrapClose", &clickBeartrapMenu::beartrapClose)
            .field("SoundHolder", &clickBeartrapMenu::SoundHolder)
            .field("beartrapOK", &clickBeartrapMenu::beartrapOK)
            .op("TaskOnClick", &clickBeartrapMenu::TaskOnClick);
    }

protected:
    void start() override;
};
