/*
 * Registers the PressCloseButton type with the engine and defines nothing else.
 */
#include "game/menus/PressCloseButton.h"

ENGINE_REGISTER(PressCloseButton);
