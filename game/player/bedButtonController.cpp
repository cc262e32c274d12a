/*
 * Registers bedButtonController with the engine and holds no logic of its own.
 */
#include "game/player/bedButtonController.h"

ENGINE_REGISTER(bedButtonController);
