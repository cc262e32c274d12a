/*
 * Resets the global time scale, pause and volume on start, and plays the click on request.
 */
#include "game/menus/soundEffectsMenu.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"

void soundEffectsMenu::start() {
    engine::current().setTimeScale(1.0f);
    engine::AudioListener::setPause(false);
    engine::AudioListener::setVolume(1.0f);
}

void soundEffectsMenu::buttonClick() {
    // The AudioSource is fetched from this component's own object.
    get<engine::AudioSource>()->playOneShot(knappLjud);
}

ENGINE_REGISTER(soundEffectsMenu);
