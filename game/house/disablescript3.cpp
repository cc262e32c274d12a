/*
 * Registers disablescript3, which takes its behaviour from game::SelfSwitchOff.
 */
#include "game/house/disablescript3.h"

ENGINE_REGISTER(disablescript3);
