/*
 * Registers the NoMoreAds type with the engine and defines nothing else.
 */
#include "game/menus/NoMoreAds.h"

ENGINE_REGISTER(NoMoreAds);
