/*
 * Registers ClickOptionButton, which holds scene fields and has no click handler.
 */
#include "game/menus/ClickOptionButton.h"

ENGINE_REGISTER(ClickOptionButton);
