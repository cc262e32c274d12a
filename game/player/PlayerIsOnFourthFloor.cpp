/*
 * Registers the zone that clears the floor flags and raises none.
 */
#include "game/player/PlayerIsOnFourthFloor.h"

ENGINE_REGISTER(PlayerIsOnFourthFloor);
