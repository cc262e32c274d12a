/*
 * Registers ClickMoregamesButton, a clicking link button whose target is fixed to kStore.
 */
#include "game/menus/ClickMoregamesButton.h"

ENGINE_REGISTER(ClickMoregamesButton);
