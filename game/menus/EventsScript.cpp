/*
 * Registers EventsScript with the engine and adds no behaviour of its own.
 */
#include "game/menus/EventsScript.h"

ENGINE_REGISTER(EventsScript);
