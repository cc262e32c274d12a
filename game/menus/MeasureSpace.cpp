/*
 * Registers MeasureSpace, which has no fields and does nothing in a build.
 */
#include "game/menus/MeasureSpace.h"

ENGINE_REGISTER(MeasureSpace);
