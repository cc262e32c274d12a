/*
 * Turns a press into two flags: PressButton, which stops this class draining the bar, and
 * seeBearTrap's destroyTrap, which makes that class fill it. In turn seeBearTrap sets seeTrap
 * here.
 */
#include "game/days/removeBeartrap.h"

#include "engine/core/Api.h"
#include "game/days/seeBearTrap.h"

void removeBeartrap::describe(engine::Schema<removeBeartrap>& s) {
    using R = removeBeartrap;
    s.field("layerMask", &R::layerMask)
        .field("removeBar", &R::removeBar)
        .field("PressButton", &R::PressButton)
        .field("rayHolder", &R::rayHolder)
        .field("seeTrap", &R::seeTrap)
        .field("playerTaken", &R::playerTaken);
}

void removeBeartrap::start() {
    removeBar->setFillAmount(0.0f);
}

void removeBeartrap::update() {
    // Drains twice as fast as a hold fills: a 1 s hold gives 0.5, gone 0.5 s after release.
    if (!PressButton) removeBar->setFillAmount(removeBar->fillAmount() - engine::time().deltaTime());
    if (!seeTrap) removeBar->setFillAmount(0.0f);
}

void removeBeartrap::onPointerDown(const engine::PointerEvent&) {
    auto look = rayHolder->get<seeBearTrap>();
    if (playerTaken || look->taken()) return;
    if (seeTrap) {
        PressButton = true;
        look->destroyTrap = true;
    } else {
        removeBar->setFillAmount(0.0f);
        look->destroyTrap = false;
    }
}

void removeBeartrap::onPointerUp(const engine::PointerEvent&) {
    // Cleared without asking taken(), so a capture during a hold can't keep either flag on after
    // release.
    PressButton = false;
    rayHolder->get<seeBearTrap>()->destroyTrap = false;
}

ENGINE_REGISTER(removeBeartrap);
