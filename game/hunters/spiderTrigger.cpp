/*
 * Registers the hunting ground's trigger type with the content registry.
 */
#include "game/hunters/spiderTrigger.h"

ENGINE_REGISTER(spiderTrigger);
