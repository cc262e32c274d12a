/*
 * Registers the PressOptionButton type with the engine and defines nothing else.
 */
#include "game/menus/PressOptionButton.h"

ENGINE_REGISTER(PressOptionButton);
