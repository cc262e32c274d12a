/*
 * Registers floor3Trigger with the engine; its behaviour comes from game::MapFloorZone.
 */
#include "game/player/floor3Trigger.h"

ENGINE_REGISTER(floor3Trigger);
