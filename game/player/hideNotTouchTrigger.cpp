/*
 * Registers hideNotTouchTrigger with the engine; its behaviour comes from game::HideVolume.
 */
#include "game/player/hideNotTouchTrigger.h"

ENGINE_REGISTER(hideNotTouchTrigger);
