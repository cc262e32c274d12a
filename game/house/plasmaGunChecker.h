#pragma once
// The plasma gun's gas gauge and shot count, on "GameController". The gun never fires: the gauge
// fills while the scene's fill control calls FillGas, and the count is what the gas would buy at
// the difficulty played.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class plasmaGunChecker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // not read
    float gasCylinder = 0.0f;                        // the gauge in whole percent
    float howManyShot = 0.0f;                        // shots the gauge holds
    engine::Ref<engine::Image> fillGasBar;           // fill 0 empty .. 1 full
    engine::Ref<engine::GameObject> fillFuelButton;  // not read
    bool plasmaGunLoaded = false;                    // only the scene sets it
    engine::Ref<engine::Text> ammoNumber;

    void FillGas();

    static void describe(engine::Schema<plasmaGunChecker>& s);

protected:
    void update() override;
};
