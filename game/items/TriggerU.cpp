/*
 * Registers TriggerU, whose trigger handling comes from its PlattaSideTrigger base.
 */
#include "game/items/TriggerU.h"

ENGINE_REGISTER(TriggerU);
