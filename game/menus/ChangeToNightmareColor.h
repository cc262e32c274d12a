#pragma once
// In nightmare mode a coloured object turns dark red and its gloss turns to half-metal; otherwise
// it keeps the scene's look.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class ChangeToNightmareColor : public engine::Behaviour {
public:
    static void describe(engine::Schema<ChangeToNightmareColor>&) {}

protected:
    void start() override;
};
