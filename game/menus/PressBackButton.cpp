/*
 * Registers the PressBackButton type with the engine and defines nothing else.
 */
#include "game/menus/PressBackButton.h"

ENGINE_REGISTER(PressBackButton);
