/*
 * Answers the start button according to cableOK: without the cable it shows a hint and the cable's
 * glow, and with it a routine runs the start-up in timed steps. The running sound begins 1 s in,
 * and the start-up sound overlaps it for another 1.7 s. The monitor's lamp and screen change last,
 * 2.7 s after the start.
 */
#include "game/house/generatorController.h"

#include "engine/render/Renderer.h"
#include "game/items/disableText.h"

namespace {
constexpr float kSpinUp = 1.0f;      // before the generator counts as running
constexpr float kStartSound = 1.7f;  // the start-up sound goes on this much longer
}  // namespace

void generatorController::describe(engine::Schema<generatorController>& s) {
    using G = generatorController;
    s.field("gameController", &G::gameController)
        .field("generatorStartSound", &G::generatorStartSound)
        .field("generatorSound", &G::generatorSound)
        .field("somethingMissingHereText", &G::somethingMissingHereText)
        .field("cantStartGenYetText", &G::cantStartGenYetText)
        .field("gencableInPlaceGlow", &G::gencableInPlaceGlow)
        .field("MonitorPanelLamp", &G::MonitorPanelLamp)
        .field("MonitorScreen", &G::MonitorScreen)
        .field("gateLockedTexture", &G::gateLockedTexture)
        .field("cableOK", &G::cableOK)
        .field("generatorOn", &G::generatorOn);
    s.op("startGenerator", &G::startGenerator);
}

void generatorController::startGenerator() {
    if (generatorOn) return;
    if (cableOK) {
        startRoutine(generatorRunning());
        return;
    }
    // The other hint is taken down first, so that only one of the two texts shows.
    somethingMissingHereText->setActive(false);
    cantStartGenYetText->setActive(true);
    gencableInPlaceGlow->setActive(true);
    gameController->get<disableText>()->newText();
}

engine::Routine generatorController::generatorRunning() {
    generatorStartSound->setActive(true);
    co_await engine::seconds(kSpinUp);
    // Set 1.7 s before the monitor changes, so whoever reads the flag can find it true while the
    // lamp and screen still have their old look.
    generatorOn = true;
    generatorSound->setActive(true);
    co_await engine::seconds(kStartSound);
    generatorStartSound->setActive(false);
    MonitorPanelLamp->get<engine::Renderer>()->material.setColor(engine::Color{1, 0, 0, 1});
    MonitorScreen->get<engine::Renderer>()->material.mainTexture = gateLockedTexture;
}

ENGINE_REGISTER(generatorController);
