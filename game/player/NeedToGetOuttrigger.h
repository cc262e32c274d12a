#pragma once
// A hint zone: the first time the player walks in, its text shows and the zone goes away.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class NeedToGetOuttrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> needToGetOutText;  // carries TextInactivate

    static void describe(engine::Schema<NeedToGetOuttrigger>& s) {
        s.field("needToGetOutText", &NeedToGetOuttrigger::needToGetOutText);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
