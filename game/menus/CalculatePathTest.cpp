/*
 * Makes CalculatePathTest known to the engine; its one field is described in the header.
 */
#include "game/menus/CalculatePathTest.h"

ENGINE_REGISTER(CalculatePathTest);
