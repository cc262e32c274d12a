/*
 * Registers DestroyInMainScene with the engine; its behaviour comes from the header.
 */
#include "game/days/DestroyInMainScene.h"

ENGINE_REGISTER(DestroyInMainScene);
