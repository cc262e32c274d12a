#pragma once
// The root of a set of UI elements drawn over the screen. Canvases with a higher sorting order are
// drawn over (and take touches before) those with a lower one.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;

    static void describe(Schema<Canvas>& s) { s.field("sortingOrder", &Canvas::sortingOrder); }

protected:
    void awake() override;
};

}  // namespace engine
