/*
 * Registers crawlHoleTrigger with the engine; its behaviour comes from game::HideVolume.
 */
#include "game/player/crawlHoleTrigger.h"

ENGINE_REGISTER(crawlHoleTrigger);
