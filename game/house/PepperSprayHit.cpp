/*
 * Registers a component with an empty schema and no event handlers.
 */
#include "game/house/PepperSprayHit.h"

ENGINE_REGISTER(PepperSprayHit);
