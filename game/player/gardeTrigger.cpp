/*
 * Registers gardeTrigger with the engine; its behaviour comes from game::HideVolume.
 */
#include "game/player/gardeTrigger.h"

ENGINE_REGISTER(gardeTrigger);
