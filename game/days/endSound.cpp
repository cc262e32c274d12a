/*
 * Switches the global fog setting off at start; the clip waits for a call to startEndSound.
 */
#include "game/days/endSound.h"

#include "engine/audio/AudioModule.h"
#include "engine/render/RenderSettings.h"

void endSound::start() {
    engine::renderSettings().fog = false;
}

void endSound::startEndSound() {
    engine::playClipAtPoint(playerEnd, transform().position());
}

ENGINE_REGISTER(endSound);
