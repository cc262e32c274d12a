/*
 * Registers bedButton2 with the engine; its behaviour comes from game::BedButton.
 */
#include "game/player/bedButton2.h"

ENGINE_REGISTER(bedButton2);
