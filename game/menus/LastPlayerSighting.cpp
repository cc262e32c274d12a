/*
 * Registers LastPlayerSighting, so that scenes can carry its alarm settings.
 */
#include "game/menus/LastPlayerSighting.h"

ENGINE_REGISTER(LastPlayerSighting);
