/*
 * Sets the global listener to full volume and unpauses it.
 */
#include "game/days/LoadVideos.h"

#include "engine/audio/AudioListener.h"

void LoadVideos::start() {
    engine::AudioListener::setVolume(1.0f);
    engine::AudioListener::setPause(false);
}

ENGINE_REGISTER(LoadVideos);
