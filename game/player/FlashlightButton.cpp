/*
 * Registers a component that has no fields or hooks of its own.
 */
#include "game/player/FlashlightButton.h"

ENGINE_REGISTER(FlashlightButton);
