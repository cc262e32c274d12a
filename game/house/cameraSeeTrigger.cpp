/*
 * Registers cameraSeeTrigger with the engine and holds no other code.
 */
#include "game/house/cameraSeeTrigger.h"

ENGINE_REGISTER(cameraSeeTrigger);
