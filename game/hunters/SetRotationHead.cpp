/*
 * Registers SetRotationHead with the engine; the class is defined wholly in its header.
 */
#include "game/hunters/SetRotationHead.h"

ENGINE_REGISTER(SetRotationHead);
