/*
 * Declares a pointer handler that passes the button's held state on to the pump. It keeps no state
 * itself: pumpRayHolder must point at the object that carries PumpControl.
 */
#pragma once
// The pump's hold button.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

class PressPumpButton : public engine::Behaviour, public engine::PointerHandler {
public:
    engine::Ref<engine::GameObject> pumpRayHolder;  // PumpControl

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    static void describe(engine::Schema<PressPumpButton>& s) {
        s.field("pumpRayHolder", &PressPumpButton::pumpRayHolder);
    }
};
