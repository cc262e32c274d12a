/*
 * Registers the key's place picker, which draws among three places.
 */
#include "game/items/RandomKeyPlace.h"

ENGINE_REGISTER(RandomKeyPlace);
