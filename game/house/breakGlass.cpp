/*
 * Activates the broken window first, then deactivates its own object.
 */
#include "game/house/breakGlass.h"

void breakGlass::glassBreak() {
    Subway_BrokenWindow->setActive(true);
    gameObject().setActive(false);
}

ENGINE_REGISTER(breakGlass);
