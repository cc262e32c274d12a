/*
 * Registers the component with the chaser's spotting, sword and scream sounds.
 */
#include "game/hunters/maniacScream.h"

ENGINE_REGISTER(maniacScream);
