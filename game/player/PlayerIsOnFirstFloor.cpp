/*
 * Registers the zone that raises floor flag 1 on entry.
 */
#include "game/player/PlayerIsOnFirstFloor.h"

ENGINE_REGISTER(PlayerIsOnFirstFloor);
