/*
 * Shows the spray-empty message and hides it again from update once its time is up; sprayCounter
 * is only stored here.
 */
#include "game/house/checkSprayCounter.h"

#include "engine/core/Api.h"

namespace {
constexpr float kCheckSprayCounterMessageTime = 3.0f;
}  // namespace

void checkSprayCounter::checkingSpray() {
    // Calling again while the message is up restarts its three seconds.
    textTimer = 0.0f;
    sprayEmptyText->setActive(true);
    textTimerOnOff = true;
}

void checkSprayCounter::update() {
    if (!textTimerOnOff) return;
    textTimer += engine::time().deltaTime();
    if (textTimer > kCheckSprayCounterMessageTime) {
        textTimer = 0.0f;
        textTimerOnOff = false;
        sprayEmptyText->setActive(false);
    }
}

ENGINE_REGISTER(checkSprayCounter);
