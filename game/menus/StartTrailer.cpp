/*
 * Runs a timed slow-motion opening as a routine, then restores full speed and swaps Cam1 for Cam2.
 */
#include "game/menus/StartTrailer.h"

#include "engine/core/Api.h"

void StartTrailer::start() {
    startRoutine(slowStart());
}

engine::Routine StartTrailer::slowStart() {
    engine::current().setTimeScale(0.13f);
    co_await engine::seconds(5.0f);
    engine::current().setTimeScale(1.0f);
    Cam2->setActive(true);
    Cam1->setActive(false);
}

ENGINE_REGISTER(StartTrailer);
