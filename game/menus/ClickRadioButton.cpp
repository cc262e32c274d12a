/*
 * Registers ClickRadioButton with the engine; the header fixes its link.
 */
#include "game/menus/ClickRadioButton.h"

ENGINE_REGISTER(ClickRadioButton);
