/*
 * Registers the footstep component, whose step operation plays a random clip.
 */
#include "game/hunters/monsterFootstep.h"

ENGINE_REGISTER(monsterFootstep);
