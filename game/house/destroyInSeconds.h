#pragma once
// Removes its object 1.3 s after it starts.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class destroyInSeconds : public engine::Behaviour {
public:
    static void describe(engine::Schema<destroyInSeconds>&) {}

protected:
    void start() override;
};
