#pragma once
// A camera's lamp that blinks grey and red with a beep on each red until it is told to stop.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

class camLampBlink : public engine::Behaviour {
public:
    bool startBlink = false;  // start the next cycle
    bool soundOff = false;    // stop blinking and beeping
    engine::Texture red, grey;
    engine::AudioClip pipljud;

    engine::Routine blink();

    static void describe(engine::Schema<camLampBlink>& s) {
        s.field("startBlink", &camLampBlink::startBlink)
            .field("soundOff", &camLampBlink::soundOff)
            .field("red", &camLampBlink::red)
            .field("grey", &camLampBlink::grey)
            .field("pipljud", &camLampBlink::pipljud);
    }

protected:
    void update() override;
};
