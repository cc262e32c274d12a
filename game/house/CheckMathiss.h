#pragma once
// On the food-lift platform: its travel clips end here, and its trigger marks the player riding.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CheckMathiss : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // MathissControls
    engine::Ref<engine::GameObject> hissSound;
    engine::Ref<engine::GameObject> player;  // FPSControllerNEW

    // Clip events at the ends of "MathissUpp" and "MathissNer".
    void mathissUppe();
    void mathissNere();

    static void describe(engine::Schema<CheckMathiss>& s) {
        s.field("gameController", &CheckMathiss::gameController)
            .field("hissSound", &CheckMathiss::hissSound)
            .field("player", &CheckMathiss::player);
        s.op("mathissUppe", &CheckMathiss::mathissUppe).op("mathissNere", &CheckMathiss::mathissNere);
    }

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void arrived(bool top);
};
