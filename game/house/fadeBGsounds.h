#pragma once
// A threshold that swaps two ambience layers as the player crosses it.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class fadeBGsounds : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Sound1;
    engine::Ref<engine::GameObject> Sound2;

    static void describe(engine::Schema<fadeBGsounds>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
