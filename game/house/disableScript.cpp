/*
 * Registers disableScript, whose switch-off behaviour comes from game::SelfSwitchOff.
 */
#include "game/house/disableScript.h"

ENGINE_REGISTER(disableScript);
