/*
 * Turns the cog by adding to z while startSpinn is set; spinn() sets the flag and clears it after
 * kSpinTime.
 */
#include "game/house/kuggSpin.h"

#include "engine/core/Api.h"

namespace {
constexpr float kSpinTime = 1.16f;
}

void kuggSpin::update() {
    // Scaled by frame time: at speed 100, a spin of 1.16 s adds about 116 degrees.
    if (startSpinn) z += speed * engine::time().deltaTime();
    transform().setEulerAngles(engine::Vec3(0, -90, z));
}

void kuggSpin::spinnTimer() {
    startRoutine(spinn());
}

engine::Routine kuggSpin::spinn() {
    startSpinn = true;
    co_await engine::seconds(kSpinTime);
    startSpinn = false;
}

ENGINE_REGISTER(kuggSpin);
