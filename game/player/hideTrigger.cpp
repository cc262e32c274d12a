/*
 * Registers hideTrigger with the engine; its behaviour comes from game::HideVolume.
 */
#include "game/player/hideTrigger.h"

ENGINE_REGISTER(hideTrigger);
