/*
 * Counts the seconds a lit fire has burned and puts it out once they pass 120.
 */
#include "game/house/FireplaceTimer.h"

#include "engine/core/Api.h"
#include "game/shared/guardedStep.h"

namespace {
constexpr float kBurnSeconds = 120.0f;
}  // namespace

void FireplaceTimer::update() {
    if (!fireIsStarted) return;
    fireTimer += engine::time().deltaTime();
    if (fireTimer > kBurnSeconds) putOutFire();
}

void FireplaceTimer::putOutFire() {
    // Reset here, so the next fire gets its full 120 s.
    fireTimer = 0.0f;
    fireIsStarted = false;
    game::switchGuarded(*this, "putOutFire: Fire", Fire, false);
    if (!crowDead) game::switchGuarded(*this, "putOutFire: Crow", Crow, true);
}

ENGINE_REGISTER(FireplaceTimer);
