/*
 * Registers the right leaf, whose overrides all stand in its header.
 */
#include "game/house/IfHgarderobDoorOpens.h"

ENGINE_REGISTER(IfHgarderobDoorOpens);
