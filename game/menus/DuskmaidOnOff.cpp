/*
 * Registers DuskmaidOnOff, a toggle whose stored 0 means on.
 */
#include "game/menus/DuskmaidOnOff.h"

ENGINE_REGISTER(DuskmaidOnOff);
