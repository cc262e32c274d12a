#pragma once
// Arms one splash trigger and disarms two others as the player walks in.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class activatePlaskTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> plaskTrigger;
    engine::Ref<engine::GameObject> otherTrigger;
    engine::Ref<engine::GameObject> otherTrigger2;

    static void describe(engine::Schema<activatePlaskTrigger>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
