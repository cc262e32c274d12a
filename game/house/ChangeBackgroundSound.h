#pragma once
// A volume that holds one layer up and another silent while the player is inside.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ChangeBackgroundSound : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> FadeInSound;
    engine::Ref<engine::GameObject> FadeOutSound;

    static void describe(engine::Schema<ChangeBackgroundSound>& s);

protected:
    void onTriggerStay(engine::Collider& other) override;
};
