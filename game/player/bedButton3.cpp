/*
 * Registers bedButton3 with the engine; its behaviour comes from game::BedButton.
 */
#include "game/player/bedButton3.h"

ENGINE_REGISTER(bedButton3);
