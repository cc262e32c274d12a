/*
 * Plays the scary clip once through this object's own AudioSource.
 */
#include "game/house/playSkiva.h"

#include "engine/audio/AudioSource.h"

void playSkiva::SkivLjud() {
    get<engine::AudioSource>()->playOneShot(scarySound);
}

ENGINE_REGISTER(playSkiva);
