/*
 * Makes the empty marker component known to the engine's registry.
 */
#include "game/days/EndSceneControll.h"

ENGINE_REGISTER(EndSceneControll);
