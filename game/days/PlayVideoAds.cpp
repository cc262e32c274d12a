/*
 * Compares each loaded scene with the build list's first entry; an empty list or another scene
 * changes neither time nor sound.
 */
#include "game/days/PlayVideoAds.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Api.h"

void PlayVideoAds::onSceneLoaded(const std::string& scene) {
    const auto build = engine::current().buildList();
    if (build.empty() || build.front() != scene) return;
    engine::current().setTimeScale(1.0f);
    engine::AudioListener::setVolume(1.0f);
    engine::AudioListener::setPause(false);
}

ENGINE_REGISTER(PlayVideoAds);
