/*
 * Blinks through a flag and a routine: update consumes startBlink and runs one cycle, whose end
 * sets it again.
 */
#include "game/house/camLampBlink.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float kHalfCycle = 0.5f;
}

void camLampBlink::update() {
    if (!startBlink) return;
    startBlink = false;
    startRoutine(blink());
}

engine::Routine camLampBlink::blink() {
    get<engine::Renderer>()->material.mainTexture = grey;
    // Stopping leaves the lamp grey and startBlink false, so clearing soundOff alone does not
    // resume it.
    if (soundOff) co_return;
    co_await engine::seconds(kHalfCycle);
    get<engine::Renderer>()->material.mainTexture = red;
    if (!soundOff) get<engine::AudioSource>()->playOneShot(pipljud);
    co_await engine::seconds(kHalfCycle);
    startBlink = true;
}

ENGINE_REGISTER(camLampBlink);
