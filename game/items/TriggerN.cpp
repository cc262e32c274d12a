/*
 * Registers TriggerN, whose trigger handling comes from its PlattaSideTrigger base.
 */
#include "game/items/TriggerN.h"

ENGINE_REGISTER(TriggerN);
