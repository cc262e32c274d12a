#pragma once
// The car's reverse button: a drive back to the rear sensor.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class reverseCar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> carAnimation;
    engine::Ref<engine::GameObject> reverseButton, outOffCarButton;
    bool reverse1Played = false;  // the first reverse drive is its own clip
    engine::Ref<engine::GameObject> carReverseSound1, engineOnSound, frontCrashSound, frontCrashSound2;
    engine::Ref<engine::GameObject> CarHitTriggers, optionButton;
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<reverseCar>& s);

protected:
    void start() override;
};
