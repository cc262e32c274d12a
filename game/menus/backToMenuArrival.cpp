/*
 * Resets the time scale and the listener volume to 1 at start.
 */
#include "game/menus/backToMenuArrival.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Api.h"

void backToMenu::start() {
    engine::current().setTimeScale(1.0f);
    engine::AudioListener::setVolume(1.0f);
}

ENGINE_REGISTER(backToMenu);
