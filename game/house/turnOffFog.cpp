/*
 * Registers turnOffFog with the engine and defines nothing else.
 */
#include "game/house/turnOffFog.h"

ENGINE_REGISTER(turnOffFog);
