/*
 * Registers the component and adds no behaviour of its own.
 */
#include "game/house/DeliverShotgunParts.h"

ENGINE_REGISTER(DeliverShotgunParts);
