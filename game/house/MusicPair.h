#pragma once
// What both halves of the second music pair do first each frame: start or stop their source as
// their play flag asks.
#include "engine/audio/AudioSource.h"

namespace game {

inline void followPlayMusic(engine::AudioSource& source, bool playMusic, bool& musicOn) {
    if (playMusic && !musicOn) {
        musicOn = true;
        source.play();
    } else if (!playMusic && musicOn) {
        musicOn = false;
        source.stop();
    }
}

}  // namespace game
