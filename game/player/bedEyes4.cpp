/*
 * Registers bedEyes4 with the engine; its behaviour comes from game::BedView.
 */
#include "game/player/bedEyes4.h"

ENGINE_REGISTER(bedEyes4);
