#pragma once
// The threshold by the break-in spot: swaps two layers and arms the landing sound.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class fadeBGsoundsBR : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Sound1;
    engine::Ref<engine::GameObject> Sound2;
    engine::Ref<engine::GameObject> landSoundTrigger;

    static void describe(engine::Schema<fadeBGsoundsBR>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
