#pragma once
// A value between minValue and maxValue (whole numbers when asked), set by code or by a finger on
// the bar, left to right. Every real change raises onValueChanged with the new value before the
// setter returns; a value outside the range is clamped into it first.
#include "engine/content/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return constrain(value_); }
    void setValue(float v);
    void setValueWithoutNotify(float v);

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

    static void describe(Schema<Slider>& s) {
        s.field("interactable", &Slider::interactable)
            .field("minValue", &Slider::minValue)
            .field("maxValue", &Slider::maxValue)
            .field("wholeNumbers", &Slider::wholeNumbers)
            .field("value", &Slider::value_)
            .field("onValueChanged", &Slider::onValueChanged);
    }

private:
    float constrain(float v) const;
    void follow(const PointerEvent& e);
    float value_ = 0.0f;
};

}  // namespace engine
