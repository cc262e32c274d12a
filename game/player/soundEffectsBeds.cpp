/*
 * Plays the bed's capture clip at this object's position, without giving a volume.
 */
#include "game/player/soundEffectsBeds.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Transform.h"

void soundEffectsBeds::playerCaught() {
    engine::playClipAtPoint(PCaught, transform().position());
}

ENGINE_REGISTER(soundEffectsBeds);
