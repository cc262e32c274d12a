/*
 * Registers floor1Trigger with the engine; its behaviour comes from game::MapFloorZone.
 */
#include "game/player/floor1Trigger.h"

ENGINE_REGISTER(floor1Trigger);
