/*
 * Declares a component that holds one clip and registers SkivLjud as an op, so the sound can be
 * triggered by name.
 */
#pragma once
// The record's scary sound.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
class playSkiva : public engine::Behaviour {
public:
    engine::AudioClip scarySound;

    void SkivLjud();

    static void describe(engine::Schema<playSkiva>& s) {
        s.field("scarySound", &playSkiva::scarySound).op("SkivLjud", &playSkiva::SkivLjud);
    }
};
