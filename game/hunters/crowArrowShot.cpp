/*
 * Registers the crow's arrow trigger, whose class sits wholly in its header.
 */
#include "game/hunters/crowArrowShot.h"

ENGINE_REGISTER(crowArrowShot);
