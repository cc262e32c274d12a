/*
 * Registers floor2Trigger with the engine; its behaviour comes from game::MapFloorZone.
 */
#include "game/player/floor2Trigger.h"

ENGINE_REGISTER(floor2Trigger);
