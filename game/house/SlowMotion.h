#pragma once
// Everything scaled runs at 40 % from the moment its object starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class SlowMotion : public engine::Behaviour {
public:
    static void describe(engine::Schema<SlowMotion>&) {}

protected:
    void start() override;
};
