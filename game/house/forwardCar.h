#pragma once
// The car's forward button: a drive to the front sensor, or out through the broken wall.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class forwardCar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> carAnimation;
    engine::Ref<engine::GameObject> forwardButton, outOffCarButton;
    engine::Ref<engine::GameObject> carSensorFront;  // carFrontSensor
    engine::Ref<engine::GameObject> carForwardSound, engineOnSound, backCrashSound;
    engine::Ref<engine::GameObject> CarHitTriggers, optionButton;
    engine::Ref<engine::GameObject> escapeMusic, mainMusic;
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<forwardCar>& s);

protected:
    void start() override;
};
