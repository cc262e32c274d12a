/*
 * Registers the component that cries out when an arrow enters it.
 */
#include "game/hunters/crowArrowShotEat.h"

ENGINE_REGISTER(crowArrowShotEat);
