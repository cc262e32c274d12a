/*
 * Only registers PlayHouseLock with the engine; no behaviour is defined here.
 */
#include "game/house/PlayHouseLock.h"

ENGINE_REGISTER(PlayHouseLock);
