/*
 * Registers MomTeleport with the engine; its header supplies the chaser.
 */
#include "game/hunters/MomTeleport.h"

ENGINE_REGISTER(MomTeleport);
