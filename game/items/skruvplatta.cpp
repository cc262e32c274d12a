/*
 * Registers the two-screw panel, whose members are defined in its header.
 */
#include "game/items/skruvplatta.h"

ENGINE_REGISTER(skruvplatta);
