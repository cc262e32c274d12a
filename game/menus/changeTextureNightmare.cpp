/*
 * Registers changeTextureNightmare; the texture choice is made by its NightmareTexture base.
 */
#include "game/menus/changeTextureNightmare.h"

ENGINE_REGISTER(changeTextureNightmare);
