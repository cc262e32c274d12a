/*
 * Registers bloodOnScreen with the engine and holds no logic of its own.
 */
#include "game/player/bloodOnScreen.h"

ENGINE_REGISTER(bloodOnScreen);
