/*
 * Runs at every enable and only switches objects on; nothing here hides them again.
 */
#include "game/hunters/StartSnarkning.h"

#include "game/hunters/granpaRestartReal.h"

void StartSnarkning::onEnable() {
    snarkLjud->setActive(true);
    zzzzzzz->setActive(true);
    if (gameController->get<granpaRestartReal>()->granpaHoldWeapon) shotgun->setActive(true);
}

ENGINE_REGISTER(StartSnarkning);
