#pragma once
// The look-sensitivity holder in the game scene; the look reads it every frame, the option menu's
// slider changes it, and SaveData stores it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class saveSensitivityData : public engine::Behaviour {
public:
    float sliderValue = 150.0f;  // the game's default sensitivity

    // Stores the sensitivity as a whole number, the fraction dropped.
    void SaveData();

    static void describe(engine::Schema<saveSensitivityData>& s) {
        s.field("sliderValue", &saveSensitivityData::sliderValue)
            .op("SaveData", &saveSensitivityData::SaveData);
    }
};
