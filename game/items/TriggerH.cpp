/*
 * Registers TriggerH, whose trigger handling comes from its PlattaSideTrigger base.
 */
#include "game/items/TriggerH.h"

ENGINE_REGISTER(TriggerH);
