/*
 * Both public calls share one draw: a random clip is put on the object's audio source and played
 * there, so the source holds one line at a time.
 */
#include "game/hunters/HexinaSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Api.h"

void HexinaSounds::startHexinaSound() {
    playOneOf(Talk);
}

void HexinaSounds::hexinaSkrattar() {
    playOneOf(See);
}

void HexinaSounds::playOneOf(const std::vector<engine::AudioClip>& clips) {
    // An empty list has nothing to draw from: she stays silent.
    if (clips.empty()) return;
    const int i = engine::random().range(0, static_cast<int>(clips.size()));
    auto source = get<engine::AudioSource>();
    source->clip = clips[static_cast<size_t>(i)];
    source->play();
}

ENGINE_REGISTER(HexinaSounds);
