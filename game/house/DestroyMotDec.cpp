/*
 * Swaps the two objects by switching them; neither is destroyed.
 */
#include "game/house/DestroyMotDec.h"

void DestroyMotDec::destroyDec() {
    Dec->setActive(false);
    BrokenDec->setActive(true);
}

ENGINE_REGISTER(DestroyMotDec);
