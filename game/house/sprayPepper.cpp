/*
 * Turns a button press into a timed spray, paid for with one charge from the checkSprayCounter on
 * another object. The effect and its sound object go on together and the routine switches both
 * off.
 */
#include "game/house/sprayPepper.h"

#include "engine/core/Api.h"
#include "game/house/checkSprayCounter.h"

namespace {
constexpr float kSprayTime = 1.0f;
}  // namespace

void sprayPepper::start() {
    btn1->onClick.addListener(*this, &sprayPepper::TaskOnClick);
    sprayTime = false;
}

void sprayPepper::TaskOnClick() {
    auto counter = checkSpray->get<checkSprayCounter>();
    // Tested before sprayTime: a press during the spray that used the last charge (1 down to 0)
    // still reaches checkingSpray().
    if (counter->sprayCounter <= 0.0f) {
        counter->checkingSpray();
        return;
    }
    if (sprayTime) return;
    spray->setActive(true);
    sprayTime = true;
    soundHolder->setActive(true);
    counter->sprayCounter -= 1.0f;
    startRoutine(time());
}

engine::Routine sprayPepper::time() {
    co_await engine::seconds(kSprayTime);
    spray->setActive(false);
    sprayTime = false;
    soundHolder->setActive(false);
}

ENGINE_REGISTER(sprayPepper);
