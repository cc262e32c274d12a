/*
 * Registers checkMapFloor with the engine and holds no logic of its own.
 */
#include "game/player/checkMapFloor.h"

ENGINE_REGISTER(checkMapFloor);
