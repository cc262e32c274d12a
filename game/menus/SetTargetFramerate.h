#pragma once
// The menu runs at the screen's own refresh rate, not held to vertical sync.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class SetTargetFramerate : public engine::Behaviour {
public:
    static void describe(engine::Schema<SetTargetFramerate>&) {}

protected:
    void start() override;
};
