/*
 * Passes selfDestructMomFly to ENGINE_REGISTER; its timed destroy is inline in the header.
 */
#include "game/hunters/selfDestructMomFly.h"

ENGINE_REGISTER(selfDestructMomFly);
