/*
 * Registers bedEyes3 with the engine; its behaviour comes from game::BedView.
 */
#include "game/player/bedEyes3.h"

ENGINE_REGISTER(bedEyes3);
