/*
 * Registers the intro switch; its behaviour comes from the shared toggle base.
 */
#include "game/menus/ShowIntroOrNot.h"

ENGINE_REGISTER(ShowIntroOrNot);
