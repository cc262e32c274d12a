#pragma once
// A marker that clears itself 5 s after it appears.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class destroyTempNav : public engine::Behaviour {
public:
    static void describe(engine::Schema<destroyTempNav>&) {}

protected:
    void start() override;
};
