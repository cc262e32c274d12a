/*
 * Registers crawlVentilTrumma with the engine; its behaviour comes from game::HideVolume.
 */
#include "game/player/crawlVentilTrumma.h"

ENGINE_REGISTER(crawlVentilTrumma);
