/*
 * Registers the slingshot's fire button with the engine and nothing more.
 */
#include "game/house/shootSlingshotButton.h"

ENGINE_REGISTER(shootSlingshotButton);
