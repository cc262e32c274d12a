/*
 * Registers a component with no fields and no behaviour.
 */
#include "game/hunters/playerRatBite.h"

ENGINE_REGISTER(playerRatBite);
