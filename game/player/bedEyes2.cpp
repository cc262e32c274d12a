/*
 * Registers bedEyes2 with the engine; its behaviour comes from game::BedView.
 */
#include "game/player/bedEyes2.h"

ENGINE_REGISTER(bedEyes2);
