#pragma once
// A wooden board that falls with a crack, once, when a hunter walks into it; a shot that brings
// it down switches this off.
#include "engine/audio/AudioClip.h"
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class HexinaOrGranpaBreakWood : public engine::Behaviour {
public:
    engine::AudioClip BreakWoodSound;
    bool HaveBreaked = false;

    static void describe(engine::Schema<HexinaOrGranpaBreakWood>& s) {
        s.field("BreakWoodSound", &HexinaOrGranpaBreakWood::BreakWoodSound)
            .field("HaveBreaked", &HexinaOrGranpaBreakWood::HaveBreaked);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
