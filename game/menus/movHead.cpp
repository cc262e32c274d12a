/*
 * Swaps one image between two sprites through a routine that restarts by way of a flag: looks
 * raises headMove when it ends, and update answers by starting it again.
 */
#include "game/menus/movHead.h"

#include "engine/core/Api.h"

namespace {
constexpr float kLookTime = 10.0f;
}

void movHead::start() {
    startRoutine(firstLooks());
}

void movHead::update() {
    if (!headMove) return;
    // Lowered before the routine starts; left up, it would start another routine every frame.
    headMove = false;
    startRoutine(looks());
}

engine::Routine movHead::firstLooks() {
    head->sprite = headR;
    co_await looks();
}

engine::Routine movHead::looks() {
    co_await engine::seconds(kLookTime);
    head->sprite = headL;
    co_await engine::seconds(kLookTime);
    head->sprite = headR;
    headMove = true;
}

ENGINE_REGISTER(movHead);
