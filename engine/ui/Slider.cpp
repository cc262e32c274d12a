/*
 * Turns pointer positions along the bar into values and keeps them in range. Presses and drags
 * both go through follow to setValue, which raises the event only when the constrained value
 * changes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::constrain(float v) const {
    // The limits may be given in reverse, and std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    if (!std::isfinite(v)) return;
    const float before = value();
    value_ = constrain(v);
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    if (std::isfinite(v)) value_ = constrain(v);
}

void Slider::follow(const PointerEvent& e) {
    if (!isInteractable()) return;
    const Rect r = uiRect(gameObject());
    // A bar with no width would divide by zero below.
    if (r.size().x <= 0.0f) return;
    const float t = std::clamp((e.position.x - r.min.x) / r.size().x, 0.0f, 1.0f);
    // The limits are used unsorted: from 10 to 0, a touch a quarter of the way along gives 7.5.
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::onPointerDown(const PointerEvent& e) {
    follow(e);
}
void Slider::onDrag(const PointerEvent& e) {
    follow(e);
}

}  // namespace engine
