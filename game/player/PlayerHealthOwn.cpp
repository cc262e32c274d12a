/*
 * Registers a component that has no fields or hooks of its own.
 */
#include "game/player/PlayerHealthOwn.h"

ENGINE_REGISTER(PlayerHealthOwn);
