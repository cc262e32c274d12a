/*
 * Measures the frame rate in an endless routine: frames counted over a wait, divided by the
 * unscaled time that passed, so 120 frames in 2 s give 60.
 */
#include "game/menus/TestFPS.h"

#include <sstream>

#include "engine/core/Api.h"

void TestFPS::start() {
    startRoutine(measure());
}

engine::Routine TestFPS::measure() {
    for (;;) {
        const auto frames = engine::time().frameCount();
        const double since = engine::time().unscaledTime();
        co_await engine::seconds(frequency);
        const double seconds = engine::time().unscaledTime() - since;
        // Guards the division; fps keeps its last text.
        if (seconds <= 0) continue;
        std::ostringstream text;
        text << "FPS: " << static_cast<double>(engine::time().frameCount() - frames) / seconds;
        fps = text.str();
    }
}

ENGINE_REGISTER(TestFPS);
