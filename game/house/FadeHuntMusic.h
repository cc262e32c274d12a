#pragma once
// The hunt half of the second music pair: up to 0.5 while its hunt flag is set, then back down.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class FadeHuntMusic : public engine::Behaviour {
public:
    engine::AudioClip huntingMusic;
    engine::AudioClip fightDuskmaidMusic;
    engine::AudioClip headHuntMusic;
    engine::AudioClip bookMusic;
    float volume = 0.0f;
    bool fading = false;
    bool playMusic = false;
    bool musicOn = false;
    bool momHunt = false;
    bool stopFade = false;
    engine::Ref<engine::GameObject> musicHolder;

    void fightDuskmaid();
    void NotfightDuskmaid();
    void headHuntStarts();
    void bookMusicStarts();

    static void describe(engine::Schema<FadeHuntMusic>& s);

protected:
    void start() override;
    void update() override;
};
