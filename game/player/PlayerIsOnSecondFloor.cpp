/*
 * Registers the zone that raises floor flag 2 on entry.
 */
#include "game/player/PlayerIsOnSecondFloor.h"

ENGINE_REGISTER(PlayerIsOnSecondFloor);
