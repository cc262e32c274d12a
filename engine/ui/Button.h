/*
 * A control whose click event makes the calls wired in the scene first, then the listeners added
 * in code. Only the wired calls are read from scene data.
 */
#pragma once
#include "engine/content/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    void onPointerClick(const PointerEvent& e) override;

    static void describe(Schema<Button>& s) {
        s.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
    }
};

}  // namespace engine
