/*
 * Registers ManiacArmSmash with the engine; the class is defined wholly in its header.
 */
#include "game/hunters/ManiacArmSmash.h"

ENGINE_REGISTER(ManiacArmSmash);
