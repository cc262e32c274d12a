/*
 * Holds two clips and one method for each, both registered as named operations so that scene
 * content can call them. Nothing here runs by itself and no state is kept between calls.
 */
#pragma once
// The security cameras' sounds, played where the cameras are.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
class CameraSounds : public engine::Behaviour {
public:
    engine::AudioClip turnOnCameras, switchCam;

    void TurnOnCam();
    void SwitchCam();

    static void describe(engine::Schema<CameraSounds>& s) {
        s.field("turnOnCameras", &CameraSounds::turnOnCameras)
            .field("switchCam", &CameraSounds::switchCam)
            .op("TurnOnCam", &CameraSounds::TurnOnCam)
            .op("SwitchCam", &CameraSounds::SwitchCam);
    }
};
