#pragma once
// A menu component the scenes may carry; it does nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class ClickCloseButton : public engine::Behaviour {
public:
    static void describe(engine::Schema<ClickCloseButton>&) {}
};
