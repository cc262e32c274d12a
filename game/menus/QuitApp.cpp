/*
 * Registers the QuitApp type with the engine and defines nothing else.
 */
#include "game/menus/QuitApp.h"

ENGINE_REGISTER(QuitApp);
