/*
 * Registers TriggerV, whose trigger handling comes from its PlattaSideTrigger base.
 */
#include "game/items/TriggerV.h"

ENGINE_REGISTER(TriggerV);
