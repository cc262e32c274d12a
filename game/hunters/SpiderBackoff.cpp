/*
 * Registers SpiderBackoff with the engine; its effect is a row in SpiderNestTrigger.cpp.
 */
#include "game/hunters/SpiderBackoff.h"

ENGINE_REGISTER(SpiderBackoff);
