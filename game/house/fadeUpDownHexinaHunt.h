#pragma once
// The hunt-music fader on the hunt-music holder: while a hunter chases the player the hunt theme
// (this holder's own source) rises to 0.7 and the in-game music falls silent, with one jump-scare
// per chase; after the chase they swap back, the in-game music no louder than 0.2. At game over
// everything fades away.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
}

class fadeUpDownHexinaHunt : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> InGameMusic;
    bool hexinaHunting = false;  // while either is set the hunt music plays
    bool granpaHunting = false;
    bool startFade = false;       // the hunt theme has faded out
    bool startFadeUp = false;     // the hunt theme is at full volume
    bool playerGameOver = false;  // fades all music out
    float volume = 0.0f;
    engine::Ref<engine::GameObject> JumpscareSound;
    bool jumpscarePlayed = false;
    bool BGmusicOn = false;
    bool HuntmusicOn = false;

    static void describe(engine::Schema<fadeUpDownHexinaHunt>& s);

protected:
    void update() override;

private:
    void chase(engine::AudioSource& hunt, float dt);
    void calm(engine::AudioSource& hunt, float dt);
    // One action on the in-game music; a holder that is not there is logged once and passed over.
    template <class Fn>
    void inGame(const char* where, Fn&& fn);
};
