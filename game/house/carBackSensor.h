#pragma once
// Behind the car: a reverse drive ends here, and the first one knocks the boot lid off.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class carBackSensor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // checkTheCar
    engine::Ref<engine::GameObject> forwardButton, ReverseButton, outOffCarButton, optionButton;
    engine::Ref<engine::GameObject> headAnim;
    engine::Ref<engine::GameObject> carReverseSound1, engineOnSound, crashSound;
    engine::Ref<engine::GameObject> CarHitTriggers;
    engine::Ref<engine::Rigidbody> baklucka;  // the boot lid
    bool bakluckaLoss = false;                // the lid has fallen off

    engine::Routine carHit();

    static void describe(engine::Schema<carBackSensor>& s);

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
