#pragma once
// Counts its orbs in the debug log (the editor's icons have no headless form).
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class OrbGizmo : public engine::Behaviour {
public:
    static void describe(engine::Schema<OrbGizmo>&) {}

protected:
    void start() override;
};
