#pragma once
// The first scene's one script: the splash text after a short pause, then the menu.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class splashScreenStart : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> text;  // hidden until shown
    engine::AudioClip sound, sound2;       // the scene's; the splash plays neither

    engine::Routine readyToStart();

    static void describe(engine::Schema<splashScreenStart>& s) {
        s.field("text", &splashScreenStart::text)
            .field("sound", &splashScreenStart::sound)
            .field("sound2", &splashScreenStart::sound2);
    }

protected:
    void start() override;
};
