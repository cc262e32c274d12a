/*
 * Registers a component that holds one reference and has no behaviour.
 */
#include "game/hunters/hexinaSeePlayerTrigger.h"

ENGINE_REGISTER(hexinaSeePlayerTrigger);
