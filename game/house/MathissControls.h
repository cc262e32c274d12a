#pragma once
// The food lift's controls, on "GameController": the platform travels between two floors on its
// two clips and pauses its descent over a player standing below.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class MathissControls : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> platform;  // clips "MathissUpp" and "MathissNer"
    bool mathissMoving = false;                // travelling, or paused in the descent
    bool mathissUppe = false;                  // stands at the top
    bool mathissNere = false;                  // stands at the bottom
    engine::Ref<engine::GameObject> hissSound;
    bool playerUnderHiss = false;  // the player stands under the paused descent

    // The lift button.
    virtual void pressHissButton();
    virtual void afterHit();
    virtual engine::Routine resetHiss();
    // The end of a day: nobody stands under the lift any more.
    void resetUnderHiss() { playerUnderHiss = false; }

    static void describe(engine::Schema<MathissControls>& s);
};
