/*
 * Registers bedButton with the engine; its behaviour comes from game::BedButton.
 */
#include "game/player/bedButton.h"

ENGINE_REGISTER(bedButton);
