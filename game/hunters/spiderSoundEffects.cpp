/*
 * Registers the spider's sound holder with the content registry.
 */
#include "game/hunters/spiderSoundEffects.h"

ENGINE_REGISTER(spiderSoundEffects);
