/*
 * Carries the references to the three buttons that onTriggerStay switches off. Leaving the zone
 * does not switch them back on here, so whatever wants them shown again has to do it itself.
 */
#pragma once
// The drive buttons go while the player stands in this zone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class inactivateButtons : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> forwardButton, backButton, startButton;

    static void describe(engine::Schema<inactivateButtons>& s) {
        s.field("forwardButton", &inactivateButtons::forwardButton)
            .field("backButton", &inactivateButtons::backButton)
            .field("startButton", &inactivateButtons::startButton);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
};
