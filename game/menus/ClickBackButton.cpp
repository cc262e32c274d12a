/*
 * Registers ClickBackButton with the engine and adds no behaviour of its own.
 */
#include "game/menus/ClickBackButton.h"

ENGINE_REGISTER(ClickBackButton);
