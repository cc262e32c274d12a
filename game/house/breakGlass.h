#pragma once
// The ticket-room window: a stone breaks it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class breakGlass : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Subway_BrokenWindow;

    // The broken window comes in and this one goes.
    void glassBreak();

    static void describe(engine::Schema<breakGlass>& s) {
        s.field("Subway_BrokenWindow", &breakGlass::Subway_BrokenWindow);
        s.op("glassBreak", &breakGlass::glassBreak);
    }
};
