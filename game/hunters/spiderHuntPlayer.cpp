/*
 * Registers the nest's outer trigger type with the content registry.
 */
#include "game/hunters/spiderHuntPlayer.h"

ENGINE_REGISTER(spiderHuntPlayer);
