/*
 * Registers bedButton4 with the engine; its behaviour comes from game::BedButton.
 */
#include "game/player/bedButton4.h"

ENGINE_REGISTER(bedButton4);
