/*
 * Registers TextInactivate with the engine; the drifting itself comes from TextDrift.
 */
#include "game/player/TextInactivate.h"

ENGINE_REGISTER(TextInactivate);
