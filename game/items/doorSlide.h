#pragma once
// The sliding door the pressure plate holds open: it slides along world x towards its open end
// while the plate is pressed and back to its closed end otherwise, sounding while it moves.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"

class doorSlide : public engine::Behaviour {
public:
    bool plattaTryck = false;       // the plate is pressed: slide open
    bool maxH = false;              // fully open
    bool maxV = false;              // fully closed
    engine::AudioClip slidingDoor;  // the source's own clip is what plays; kept for the scene
    bool stopsound = false;         // stopped at the present end
    bool startsound = false;

    void StartSound();
    void StopSound();

    static void describe(engine::Schema<doorSlide>& s);

protected:
    void start() override;
    void update() override;
};
