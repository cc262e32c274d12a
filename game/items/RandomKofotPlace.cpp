/*
 * Registers the crowbar's place picker; its header holds the logic.
 */
#include "game/items/RandomKofotPlace.h"

ENGINE_REGISTER(RandomKofotPlace);
