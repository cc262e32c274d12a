#pragma once
// The train's front during the train escape: a hunter it runs into falls as if shot.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class TrainHitHexinaAndGranpa : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexina;
    engine::Ref<engine::GameObject> granpa;
    engine::Ref<engine::GameObject> gameController;

    static void describe(engine::Schema<TrainHitHexinaAndGranpa>& s) {
        s.field("hexina", &TrainHitHexinaAndGranpa::hexina)
            .field("granpa", &TrainHitHexinaAndGranpa::granpa)
            .field("gameController", &TrainHitHexinaAndGranpa::gameController);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
