#pragma once
// Re-tags a clock a moment after this object is switched on, then switches itself off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class disableClockSound : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> clock;

    engine::Routine retag();

    static void describe(engine::Schema<disableClockSound>& s);

protected:
    void onEnable() override;
};
