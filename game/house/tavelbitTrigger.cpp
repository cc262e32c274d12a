/*
 * Registers tavelbitTrigger with the engine and defines nothing else.
 */
#include "game/house/tavelbitTrigger.h"

ENGINE_REGISTER(tavelbitTrigger);
