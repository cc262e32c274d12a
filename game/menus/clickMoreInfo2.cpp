/*
 * Registers clickMoreInfo2; the click handling comes from its LinkButton base.
 */
#include "game/menus/clickMoreInfo2.h"

ENGINE_REGISTER(clickMoreInfo2);
