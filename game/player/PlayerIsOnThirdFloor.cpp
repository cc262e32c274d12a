/*
 * Registers the zone that raises floor flag 3 on entry.
 */
#include "game/player/PlayerIsOnThirdFloor.h"

ENGINE_REGISTER(PlayerIsOnThirdFloor);
