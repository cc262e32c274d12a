/*
 * Registers ChangeTextureNightmareMenu1 with the engine; its behaviour is written inline in the
 * header.
 */
#include "game/menus/ChangeTextureNightmareMenu1.h"

ENGINE_REGISTER(ChangeTextureNightmareMenu1);
