#pragma once
// A dark corner: while the player stands in it both hunters see less far, in a narrower cone.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HideDarkness : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hexinaEye;  // EnemyEye
    engine::Ref<engine::GameObject> granpaEye;  // EnemyEyeGranpa

    static void describe(engine::Schema<HideDarkness>& s) {
        s.field("hexinaEye", &HideDarkness::hexinaEye).field("granpaEye", &HideDarkness::granpaEye);
    }

protected:
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
