/*
 * Turns the PlayerVevar flag, which other components also write, into sound. update() starts the
 * clip when the flag is up and stops the source while it is down.
 */
#include "game/house/vevarBrunnLjud.h"

void vevarBrunnLjud::start() {
    audioSource = get<engine::AudioSource>();
}

void vevarBrunnLjud::update() {
    // soundPlaying lets play() run once per turn; without it the clip would restart each frame.
    if (PlayerVevar && !soundPlaying) {
        soundPlaying = true;
        audioSource->clip = vevLjud;
        audioSource->play();
    } else if (!PlayerVevar) {
        audioSource->stop();
        soundPlaying = false;
    }
}

void vevarBrunnLjud::vevar() {
    if (PlayerVevar) return;
    PlayerVevar = true;
    audioSource->clip = vevLjud;
    audioSource->play();
}

void vevarBrunnLjud::vevarInte() {
    if (!PlayerVevar) return;
    PlayerVevar = false;
    audioSource->stop();
}

ENGINE_REGISTER(vevarBrunnLjud);
