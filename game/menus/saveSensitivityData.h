#pragma once
// The look-sensitivity holder in the game scene; the look reads it every frame.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class saveSensitivityData : public engine::Behaviour {
public:
    float sliderValue = 150.0f;  // the game's default sensitivity

    static void describe(engine::Schema<saveSensitivityData>& s) {
        s.field("sliderValue", &saveSensitivityData::sliderValue);
    }
};
