/*
 * Registers ExtraLockPlaceLjud with the engine and adds no behaviour here.
 */
#include "game/house/ExtraLockPlaceLjud.h"

ENGINE_REGISTER(ExtraLockPlaceLjud);
