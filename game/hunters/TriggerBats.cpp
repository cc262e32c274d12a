/*
 * Registers the component; its behaviour is written inline in the header.
 */
#include "game/hunters/TriggerBats.h"

ENGINE_REGISTER(TriggerBats);
