/*
 * Registers LocksOnOff, a toggle whose stored 1 means on.
 */
#include "game/menus/LocksOnOff.h"

ENGINE_REGISTER(LocksOnOff);
