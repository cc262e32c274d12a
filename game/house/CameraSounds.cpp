/*
 * Plays the clip at the object's position at the moment of the call, as a one-off sound.
 */
#include "game/house/CameraSounds.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Transform.h"

void CameraSounds::TurnOnCam() {
    engine::playClipAtPoint(turnOnCameras, transform().position());
}

void CameraSounds::SwitchCam() {
    engine::playClipAtPoint(switchCam, transform().position());
}

ENGINE_REGISTER(CameraSounds);
