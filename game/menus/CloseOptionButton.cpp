/*
 * Registers CloseOptionButton with the engine and adds no behaviour of its own.
 */
#include "game/menus/CloseOptionButton.h"

ENGINE_REGISTER(CloseOptionButton);
