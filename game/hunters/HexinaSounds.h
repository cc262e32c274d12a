#pragma once
// A hunter's voice holder: lines drawn at random, played through the audio source on its object.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class HexinaSounds : public engine::Behaviour {
public:
    std::vector<engine::AudioClip> Talk;  // after a search
    std::vector<engine::AudioClip> See;   // the old man's laugh at the sight of the player

    void startHexinaSound();
    void hexinaSkrattar();

    static void describe(engine::Schema<HexinaSounds>& s) {
        s.field("Talk", &HexinaSounds::Talk)
            .field("See", &HexinaSounds::See)
            .op("startHexinaSound", &HexinaSounds::startHexinaSound)
            .op("hexinaSkrattar", &HexinaSounds::hexinaSkrattar);
    }

private:
    void playOneOf(const std::vector<engine::AudioClip>& clips);
};
