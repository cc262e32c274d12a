#pragma once
// The nightmare trap: it starts breathing shortly after it lands and goes still once it snaps.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class organicBeartrap : public engine::Behaviour {
public:
    engine::Routine StartAnim();

    static void describe(engine::Schema<organicBeartrap>&) {}

protected:
    void start() override;
    void update() override;
};
