#pragma once
// The car's state, on "GameController": whether it can start, and which drive comes next.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class checkTheCar : public engine::Behaviour {
public:
    bool batteryOK = false, topplockOK = false, sparkplugOK = false, fuelOK = false;
    bool playerHaveCarKey = false;
    float topplocksskruvar = 0.0f;  // cylinder-head screws fitted
    engine::Ref<engine::GameObject> startButton, forwardButton, reverseButton, outOffCarButton;
    bool forwardOK = false;  // the last drive ended at the back: forward is next
    bool reverseOK = false;  // the last drive ended at the front: reverse is next
    bool engineOn = false;
    engine::Ref<engine::GameObject> engineStartSound, engineOnSound;
    engine::Ref<engine::GameObject> canNotStartCarText, needCarKeyText;
    bool textTimerOnOff = false;
    float textTimer = 0.0f;

    virtual void startCar();
    virtual engine::Routine startEngine();

    static void describe(engine::Schema<checkTheCar>& s);

protected:
    void update() override;

private:
    void showText(engine::GameObject& text);
};
