/*
 * Turns the fill of the gas bar into a whole percentage, divides it by the gas one shot costs at
 * the current difficulty, and writes the rounded result to the ammo text every frame. FillGas only
 * raises the bar, so the next update is what brings the numbers in line.
 */
#include "game/house/plasmaGunChecker.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Api.h"
#include "game/shared/SettingsKeys.h"

namespace {

constexpr float kPlasmaGunCheckerFillRate = 0.1f;  // of the gauge per second of filling

// Gas percent a shot takes at each difficulty; none for a value outside the table.
std::optional<float> gasPerShot(int difficulty) {
    switch (difficulty) {
        case 0:
            return 20.0f;
        case 1:
        case 4:
            return 30.0f;
        case 2:
        case 3:
            return 50.0f;
        default:
            return std::nullopt;
    }
}

// To the nearest whole number, halves to the even one.
float roundHalfEven(float v) {
    const float down = std::floor(v);
    const float rest = v - down;
    if (rest > 0.5f) return down + 1.0f;
    if (rest < 0.5f) return down;
    // Exact halves alone get here: 2.5 has an even floor and gives 2, while 3.5 has an odd floor
    // and gives 4.
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

}  // namespace

void plasmaGunChecker::update() {
    gasCylinder = roundHalfEven(fillGasBar->fillAmount() * 100.0f);
    if (gasCylinder < 0.0f) {
        howManyShot = 0.0f;
    } else if (const auto perShot = gasPerShot(engine::settings().getInt(game::keys::kDifficulty))) {
        // At half a bar and difficulty 1 this is 50 / 30 = 1.67, shown as 2. A difficulty outside
        // the table skips the division, and howManyShot keeps its previous value.
        howManyShot = gasCylinder / *perShot;
    }
    ammoNumber->setText(std::to_string(static_cast<int>(roundHalfEven(howManyShot))));
}

void plasmaGunChecker::FillGas() {
    // Scaled by frame time: called once per frame, it fills an empty bar in ten seconds.
    fillGasBar->setFillAmount(fillGasBar->fillAmount() +
                              engine::time().deltaTime() * kPlasmaGunCheckerFillRate);
}

void plasmaGunChecker::describe(engine::Schema<plasmaGunChecker>& s) {
    s.field("gameController", &plasmaGunChecker::gameController)
        .field("gasCylinder", &plasmaGunChecker::gasCylinder)
        .field("howManyShot", &plasmaGunChecker::howManyShot)
        .field("fillGasBar", &plasmaGunChecker::fillGasBar)
        .field("fillFuelButton", &plasmaGunChecker::fillFuelButton)
        .field("plasmaGunLoaded", &plasmaGunChecker::plasmaGunLoaded)
        .field("ammoNumber", &plasmaGunChecker::ammoNumber);
    s.op("FillGas", &plasmaGunChecker::FillGas);
}

ENGINE_REGISTER(plasmaGunChecker);
