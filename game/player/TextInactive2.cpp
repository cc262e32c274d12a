/*
 * Registers TextInactive2 with the engine; the drifting itself comes from TextDrift.
 */
#include "game/player/TextInactive2.h"

ENGINE_REGISTER(TextInactive2);
