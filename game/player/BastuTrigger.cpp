/*
 * Registers the trigger; its behaviour comes from HideVolume and the header.
 */
#include "game/player/BastuTrigger.h"

ENGINE_REGISTER(BastuTrigger);
