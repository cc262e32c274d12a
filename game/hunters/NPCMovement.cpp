/*
 * Registers NPCMovement with the engine; the class is defined wholly in its header.
 */
#include "game/hunters/NPCMovement.h"

ENGINE_REGISTER(NPCMovement);
