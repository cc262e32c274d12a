/*
 * Registers ClickCloseButton, so that scenes carrying this empty component can name it.
 */
#include "game/menus/ClickCloseButton.h"

ENGINE_REGISTER(ClickCloseButton);
