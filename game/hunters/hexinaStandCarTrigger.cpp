/*
 * Registers a component with no fields and no behaviour.
 */
#include "game/hunters/hexinaStandCarTrigger.h"

ENGINE_REGISTER(hexinaStandCarTrigger);
