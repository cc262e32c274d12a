#pragma once
// Holds the blood screen and a flag for it; nothing reads them.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class bloodOnScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bloodScreen;
    bool bloodON = false;

    static void describe(engine::Schema<bloodOnScreen>& s) {
        s.field("bloodScreen", &bloodOnScreen::bloodScreen).field("bloodON", &bloodOnScreen::bloodON);
    }
};
