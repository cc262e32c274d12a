/*
 * Registers crouchButtonController with the engine and holds no logic of its own.
 */
#include "game/player/crouchButtonController.h"

ENGINE_REGISTER(crouchButtonController);
