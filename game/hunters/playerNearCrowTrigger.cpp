/*
 * Registers the trigger that reports the player to CrowControl.
 */
#include "game/hunters/playerNearCrowTrigger.h"

ENGINE_REGISTER(playerNearCrowTrigger);
