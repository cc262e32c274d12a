/*
 * Registers clickMoreInfo; the click handling comes from its LinkButton base.
 */
#include "game/menus/clickMoreInfo.h"

ENGINE_REGISTER(clickMoreInfo);
