#pragma once
// A landing-sound trigger: the first time the player drops into it, the landing sound plays once.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class playerLandBR : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> soundHolder;  // carries soundEffects

    static void describe(engine::Schema<playerLandBR>& s) {
        s.field("soundHolder", &playerLandBR::soundHolder);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
