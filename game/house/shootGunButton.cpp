/*
 * Registers the shotgun's fire button with the engine and nothing more.
 */
#include "game/house/shootGunButton.h"

ENGINE_REGISTER(shootGunButton);
