/*
 * Declares a component with one action, registered under its own name beside the field so that the
 * scene can call it.
 */
#pragma once
// The camera switch's lever.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class camController : public engine::Behaviour {
public:
    // The object that is animated, which may be a different one from this component's own.
    engine::Ref<engine::GameObject> switchButton;

    void switchButtonDown();

    static void describe(engine::Schema<camController>& s) {
        s.field("switchButton", &camController::switchButton)
            .op("switchButtonDown", &camController::switchButtonDown);
    }
};
