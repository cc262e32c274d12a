/*
 * Registers the stone's flight; movement and impact come from Projectile.
 */
#include "game/house/StoneProjectileMoves.h"

ENGINE_REGISTER(StoneProjectileMoves);
