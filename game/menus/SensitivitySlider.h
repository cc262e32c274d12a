#pragma once
// The option menu's look-sensitivity slider: it moves the holder's value; the store is written only
// when the menu saves.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

class SensitivitySlider : public engine::Behaviour {
public:
    float hSliderValue = 0.0f;  // mirror of the slider; read by nothing
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> savedValue;

    void DragSlider(float value);

    static void describe(engine::Schema<SensitivitySlider>& s) {
        s.field("hSliderValue", &SensitivitySlider::hSliderValue)
            .field("slider", &SensitivitySlider::slider)
            .field("savedValue", &SensitivitySlider::savedValue)
            .op("DragSlider", &SensitivitySlider::DragSlider);
    }

protected:
    void start() override;
};
