/*
 * Passes resetSpider to ENGINE_REGISTER; its behaviour lies in the header and the base class.
 */
#include "game/hunters/resetSpider.h"

ENGINE_REGISTER(resetSpider);
