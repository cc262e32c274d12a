/*
 * Registers checkplayerPos with the engine and holds no logic of its own.
 */
#include "game/player/checkplayerPos.h"

ENGINE_REGISTER(checkplayerPos);
