#pragma once
// The subway gate's trigger: the leaving train breaks the gate open in a shower of sparks.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

class TrainHitGateTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Crash_Gnistor;  // the crash sparks

    static void describe(engine::Schema<TrainHitGateTrigger>& s) {
        s.field("Crash_Gnistor", &TrainHitGateTrigger::Crash_Gnistor);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
