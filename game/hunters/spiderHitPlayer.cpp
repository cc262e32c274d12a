/*
 * Registers a component that has no fields and no callbacks.
 */
#include "game/hunters/spiderHitPlayer.h"

ENGINE_REGISTER(spiderHitPlayer);
