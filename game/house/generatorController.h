#pragma once
// The generator, on "GameController": it powers the food lift and the camera monitor once its
// cable is in place.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

class generatorController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // disableText
    engine::Ref<engine::GameObject> generatorStartSound, generatorSound;
    engine::Ref<engine::GameObject> somethingMissingHereText, cantStartGenYetText;
    engine::Ref<engine::GameObject> gencableInPlaceGlow;
    engine::Ref<engine::GameObject> MonitorPanelLamp, MonitorScreen;  // each with a renderer
    engine::Texture gateLockedTexture;
    bool cableOK = false;      // the cable is in place
    bool generatorOn = false;  // the generator runs

    // The generator button.
    void startGenerator();
    virtual engine::Routine generatorRunning();

    static void describe(engine::Schema<generatorController>& s);
};
