#pragma once
// In nightmare mode a coloured object turns dark red; otherwise it keeps the scene's look.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class ChangeToNightmareColorNoGloss : public engine::Behaviour {
public:
    static void describe(engine::Schema<ChangeToNightmareColorNoGloss>&) {}

protected:
    void start() override;
};
