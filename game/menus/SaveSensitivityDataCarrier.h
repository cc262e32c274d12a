#pragma once
// A sensitivity that outlives scene loads with its object; nothing reads it. (Not the game's
// sensitivity holder, which is saveSensitivityData.)
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class SaveSensitivityData : public engine::Behaviour {
public:
    float sliderValue = 0.0f;  // read by nothing

    static void describe(engine::Schema<SaveSensitivityData>& s) {
        s.field("sliderValue", &SaveSensitivityData::sliderValue);
    }

protected:
    void awake() override;
};
