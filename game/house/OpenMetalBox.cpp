/*
 * Only registers OpenMetalBox with the engine; no behaviour is defined here.
 */
#include "game/house/OpenMetalBox.h"

ENGINE_REGISTER(OpenMetalBox);
