/*
 * Registers the radio's switch-off; the wait itself comes from SelfSwitchOff.
 */
#include "game/house/PlayingRadioDisable.h"

ENGINE_REGISTER(PlayingRadioDisable);
