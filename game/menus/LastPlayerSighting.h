/*
 * Keeps default values and references for an alarm as plain scene data. The class has no start()
 * or update(); describe() lists every field for the schema, and that is all the code it has.
 */
#pragma once
// Alarm settings that a scene may carry; nothing acts on them.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class LastPlayerSighting : public engine::Behaviour {
public:
    // Starts equal to resetPosition, so the two differ only once one of them has been changed.
    engine::Vec3 position{1000.0f, 1000.0f, 1000.0f};
    engine::Vec3 resetPosition{1000.0f, 1000.0f, 1000.0f};
    // By default the light's range runs from 0.0 up to 0.25.
    float lightHighIntensity = 0.25f;
    float lightLowIntensity = 0.0f;
    float fadeSpeed = 7.0f;
    float musicFadeSpeed = 1.0f;
    engine::Ref<engine::GameObject> mainLight;
    engine::Ref<engine::AudioSource> panicAudio;
    // Holds any number of sources and is empty by default.
    std::vector<engine::Ref<engine::AudioSource>> sirens;

    // The quoted names are separate from the members: renaming a member leaves its schema name as
    // it was.
    static void describe(engine::Schema<LastPlayerSighting>& s) {
        s.field("position", &LastPlayerSighting::position)
            .field("resetPosition", &LastPlayerSighting::resetPosition)
            .field("lightHighIntensity", &LastPlayerSighting::lightHighIntensity)
            .field("lightLowIntensity", &LastPlayerSighting::lightLowIntensity)
            .field("fadeSpeed", &LastPlayerSighting::fadeSpeed)
            .field("musicFadeSpeed", &LastPlayerSighting::musicFadeSpeed)
            .field("mainLight", &LastPlayerSighting::mainLight)
            .field("panicAudio", &LastPlayerSighting::panicAudio)
            .field("sirens", &LastPlayerSighting::sirens);
    }
};
