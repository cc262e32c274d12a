/*
 * Registers the lock zone, whose enter and exit handlers stand in the header.
 */
#include "game/items/remoteLocktrigger.h"

ENGINE_REGISTER(remoteLocktrigger);
