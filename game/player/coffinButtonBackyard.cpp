/*
 * Registers coffinButtonBackyard with the engine; its behaviour comes from game::CoffinButton.
 */
#include "game/player/coffinButtonBackyard.h"

ENGINE_REGISTER(coffinButtonBackyard);
