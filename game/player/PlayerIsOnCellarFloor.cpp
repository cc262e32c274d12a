/*
 * Registers the cellar's zone, which raises floor flag 0.
 */
#include "game/player/PlayerIsOnCellarFloor.h"

ENGINE_REGISTER(PlayerIsOnCellarFloor);
