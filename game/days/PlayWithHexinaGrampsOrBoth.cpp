/*
 * Makes the empty marker component known to the engine's registry.
 */
#include "game/days/PlayWithHexinaGrampsOrBoth.h"

ENGINE_REGISTER(PlayWithHexinaGrampsOrBoth);
