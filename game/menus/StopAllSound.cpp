/*
 * Registers StopAllSound with the engine; its two methods are defined inline.
 */
#include "game/menus/StopAllSound.h"

ENGINE_REGISTER(StopAllSound);
