/*
 * Registers the four-screw panel, whose members are defined in its header.
 */
#include "game/items/skruvplattaOutside.h"

ENGINE_REGISTER(skruvplattaOutside);
