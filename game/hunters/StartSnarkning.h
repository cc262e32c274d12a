#pragma once
// The old man's sleeping figure on the sofa: each time it is shown he snores, and his shotgun lies
// beside him while he still has one.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class StartSnarkning : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // carries granpaRestartReal
    engine::Ref<engine::GameObject> snarkLjud;       // the snoring
    engine::Ref<engine::GameObject> zzzzzzz;
    engine::Ref<engine::GameObject> shotgun;  // beside the sleeper

    static void describe(engine::Schema<StartSnarkning>& s) {
        s.field("gameController", &StartSnarkning::gameController)
            .field("snarkLjud", &StartSnarkning::snarkLjud)
            .field("zzzzzzz", &StartSnarkning::zzzzzzz)
            .field("shotgun", &StartSnarkning::shotgun);
    }

protected:
    void onEnable() override;
};
