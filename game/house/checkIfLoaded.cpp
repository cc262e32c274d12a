/*
 * Mirrors the plasma gun's state onto two model parts every frame, so no event is needed when it
 * changes.
 */
#include "game/house/checkIfLoaded.h"

#include "engine/core/Api.h"
#include "game/house/plasmaGunChecker.h"
#include "game/shared/Vocabulary.h"

void checkIfLoaded::start() {
    gameController = engine::find(game::names::kGameController);
}

void checkIfLoaded::update() {
    const auto gauge = gameController->getKept(gauge_);
    if (!gauge->plasmaGunLoaded) {
        gasCylinder->setActive(false);
        gasGlow->setActive(false);
        return;
    }
    gasCylinder->setActive(true);
    // A loaded gun with howManyShot at 0.5 shows the cylinder without the glow.
    gasGlow->setActive(gauge->howManyShot >= 1.0f);
}

ENGINE_REGISTER(checkIfLoaded);
