/*
 * Registers MomHead with the engine; its whole behaviour is in the header.
 */
#include "game/hunters/MomHead.h"

ENGINE_REGISTER(MomHead);
