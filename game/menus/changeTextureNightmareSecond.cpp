/*
 * Registers changeTextureNightmareSecond, which passes 1 to its NightmareTexture base instead of
 * 0.
 */
#include "game/menus/changeTextureNightmareSecond.h"

ENGINE_REGISTER(changeTextureNightmareSecond);
