#pragma once
// The pepper-spray button: each press while charges last sprays for a second.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

class sprayPepper : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> spray;        // the spray effect
    engine::Ref<engine::GameObject> soundHolder;  // heard while shown
    engine::Ref<engine::Button> btn1;
    bool sprayTime = false;                      // a spray is running
    engine::Ref<engine::GameObject> checkSpray;  // checkSprayCounter

    void TaskOnClick();
    engine::Routine time();

    static void describe(engine::Schema<sprayPepper>& s) {
        s.field("spray", &sprayPepper::spray)
            .field("soundHolder", &sprayPepper::soundHolder)
            .field("btn1", &sprayPepper::btn1)
            .field("sprayTime", &sprayPepper::sprayTime)
            .field("checkSpray", &sprayPepper::checkSpray);
        s.op("TaskOnClick", &sprayPepper::TaskOnClick);
    }

protected:
    void start() override;
};
