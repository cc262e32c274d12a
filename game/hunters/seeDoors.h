#pragma once
// Debug aid: reports anything but a closed inner door right in front of the object.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class seeDoors : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> myTransform;  // whose forward direction it looks along
    float seeRange = 0.0f;

    static void describe(engine::Schema<seeDoors>& s) {
        s.field("myTransform", &seeDoors::myTransform).field("seeRange", &seeDoors::seeRange);
    }

protected:
    void fixedUpdate() override;
};
