/*
 * Registers the component that carries the health bar's size fields.
 */
#include "game/player/HealthBarStretch.h"

ENGINE_REGISTER(HealthBarStretch);
