/*
 * Registers the coffinEyes component and defines nothing else here.
 */
#include "game/house/coffinEyes.h"

ENGINE_REGISTER(coffinEyes);
