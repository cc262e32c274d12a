/*
 * Registers the delayed head reveal with the content registry.
 */
#include "game/hunters/startMomHead.h"

ENGINE_REGISTER(startMomHead);
