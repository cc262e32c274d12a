/*
 * Registers the PressNoThanks type with the engine and defines nothing else.
 */
#include "game/menus/PressNoThanks.h"

ENGINE_REGISTER(PressNoThanks);
