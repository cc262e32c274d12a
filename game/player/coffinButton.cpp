/*
 * Registers coffinButton with the engine; its behaviour comes from game::CoffinButton.
 */
#include "game/player/coffinButton.h"

ENGINE_REGISTER(coffinButton);
