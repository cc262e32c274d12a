#pragma once
// The falling wind of a long fall, on the controller's fall-sound holder beside its audio source.
// The controller switches the holder on early in a fall and off on landing.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class playerFallingSound : public engine::Behaviour {
public:
    engine::AudioClip fallWindSound;
    bool soundPlaying = false;
    bool fadingSound = false;  // rising to full wind

    void playerFalling();
    void playerFallingNot();

    static void describe(engine::Schema<playerFallingSound>& s);

protected:
    void awake() override;
    void onDisable() override;
    void update() override;

private:
    float restVolume_ = 1.0f;  // the source's volume as the scene set it
};
