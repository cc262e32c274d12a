/*
 * Registers bedEyes with the engine; its behaviour comes from game::BedView.
 */
#include "game/player/bedEyes.h"

ENGINE_REGISTER(bedEyes);
