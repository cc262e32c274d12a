/*
 * Links the sensitivity slider to the holder object: start shows the holder's value and a drag
 * writes back to it.
 */
#include "game/menus/SensitivitySlider.h"

#include "engine/core/Api.h"
#include "game/menus/saveSensitivityData.h"
#include "game/shared/SettingsKeys.h"

namespace {
constexpr int kSensitivitySliderDefaultSensitivity = 150;  // what a stored 0 stands for
}

void SensitivitySlider::start() {
    auto& store = engine::settings();
    int stored = store.getInt(game::keys::kSensitivity);
    if (stored == 0) {
        // The default is written back, so later readers of the key find 150 and not 0.
        store.setInt(game::keys::kSensitivity, kSensitivitySliderDefaultSensitivity);
        stored = kSensitivitySliderDefaultSensitivity;
    }
    hSliderValue = static_cast<float>(stored);
    slider->setValue(savedValue->get<saveSensitivityData>()->sliderValue);
}

void SensitivitySlider::DragSlider(float value) {
    // Only the holder changes during a drag; the store is not touched here.
    savedValue->get<saveSensitivityData>()->sliderValue = value;
    hSliderValue = value;
}

ENGINE_REGISTER(SensitivitySlider);
