/*
 * Registers closePrisonDoorSimple with the engine; its behaviour comes from game::HideVolume.
 */
#include "game/player/closePrisonDoorSimple.h"

ENGINE_REGISTER(closePrisonDoorSimple);
