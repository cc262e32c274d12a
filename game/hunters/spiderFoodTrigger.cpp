/*
 * Registers the food plate's trigger type with the content registry.
 */
#include "game/hunters/spiderFoodTrigger.h"

ENGINE_REGISTER(spiderFoodTrigger);
