/*
 * Turns the float sensitivity into a whole number and stores it, or logs an error and leaves the
 * store alone if it does not fit.
 */
#include "game/menus/saveSensitivityData.h"

#include <cmath>
#include <limits>

#include "engine/core/Api.h"
#include "engine/core/Log.h"
#include "game/shared/SettingsKeys.h"

void saveSensitivityData::SaveData() {
    // A value the store cannot hold as an integer keeps the one stored before.
    constexpr double kLargest = std::numeric_limits<int>::max();
    // Truncation goes toward zero, so 150.9 becomes 150. The work is in double because a float
    // cannot hold the largest int exactly.
    const double value = std::trunc(static_cast<double>(sliderValue));
    // Has to come before the cast below: converting NaN, an infinity or a number beyond int is
    // undefined in C++.
    if (!std::isfinite(value) || std::fabs(value) > kLargest) {
        engine::logError(gameObject().path() + ": saveSensitivityData.sliderValue " +
                         std::to_string(sliderValue) + " cannot be stored; \"" + game::keys::kSensitivity +
                         "\" keeps its value");
        return;
    }
    engine::settings().setInt(game::keys::kSensitivity, static_cast<int>(value));
}

ENGINE_REGISTER(saveSensitivityData);
