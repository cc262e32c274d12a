#pragma once
// The beam lock: the beam turns towards one pose while its counterweight hangs on it and towards
// the other without it, and blocks the way while the weight is missing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class balkLockWeight : public engine::Behaviour {
public:
    bool WeightInPlace = false;
    float speedUp = 0.0f, speedDown = 0.0f;  // blend rates per second towards the two poses
    engine::Ref<engine::GameObject> balkCollider;
    float wipX = 0.0f, wipY = 0.0f, wipZ = 0.0f;     // the pose with the weight
    float wnipX = 0.0f, wnipY = 0.0f, wnipZ = 0.0f;  // and without it

    static void describe(engine::Schema<balkLockWeight>& s);

protected:
    void update() override;
};
