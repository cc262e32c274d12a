/*
 * Registers ChangeToNightmareColorMenu, whose texture pair goes on material index 0.
 */
#include "game/menus/ChangeToNightmareColorMenu.h"

ENGINE_REGISTER(ChangeToNightmareColorMenu);
