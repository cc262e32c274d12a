/*
 * Registers changeTextureNightmareMenu; the texture choice is made by its NightmareTexture base.
 */
#include "game/menus/changeTextureNightmareMenu.h"

ENGINE_REGISTER(changeTextureNightmareMenu);
