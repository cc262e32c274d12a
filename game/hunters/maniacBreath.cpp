/*
 * Registers the breath component, whose sounds share one audio source.
 */
#include "game/hunters/maniacBreath.h"

ENGINE_REGISTER(maniacBreath);
