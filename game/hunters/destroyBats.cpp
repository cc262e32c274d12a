/*
 * Registers the two-second timer that hides the bats.
 */
#include "game/hunters/destroyBats.h"

ENGINE_REGISTER(destroyBats);
