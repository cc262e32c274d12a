/*
 * Registers FogOnOff, a toggle whose stored 1 means on.
 */
#include "game/menus/FogOnOff.h"

ENGINE_REGISTER(FogOnOff);
