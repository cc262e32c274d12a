/*
 * Registers bomDestroyTrigger with the engine and holds no other code.
 */
#include "game/house/bomDestroyTrigger.h"

ENGINE_REGISTER(bomDestroyTrigger);
