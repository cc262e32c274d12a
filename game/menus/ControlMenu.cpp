/*
 * Registers ControlMenu with the engine and adds no behaviour of its own.
 */
#include "game/menus/ControlMenu.h"

ENGINE_REGISTER(ControlMenu);
