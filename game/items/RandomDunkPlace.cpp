/*
 * Registers the canister's place picker, whose draw runs in start().
 */
#include "game/items/RandomDunkPlace.h"

ENGINE_REGISTER(RandomDunkPlace);
