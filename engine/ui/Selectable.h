#pragma once
// The base of the controls the player works: they answer only while interactable and shown.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Behaviour, public PointerHandler {
public:
    bool interactable = true;

    bool isInteractable() const { return interactable && isActiveAndEnabled(); }

protected:
    Selectable() = default;
    Selectable(const Selectable& o) : Behaviour(o), PointerHandler(o), interactable(o.interactable) {}
};

}  // namespace engine
