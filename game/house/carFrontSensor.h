#pragma once
// In front of the car: a forward drive ends here, against the garage door or the brick wall
// behind it, and the third drive into the wall breaks out.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

class carFrontSensor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> gameController;  // checkTheCar
    engine::Ref<engine::GameObject> forwardButton, ReverseButton, outOffCarButton, optionButton;
    bool garagedoorOpen = false;
    float hitGaragedoorCounter = 0.0f;  // wall hits so far
    engine::Ref<engine::GameObject> brickWallStart, brickWallBroken;
    engine::Texture brokenTextureMin, brokenTextureMax;
    engine::Ref<engine::GameObject> camInCar, escapeCam, escapeCamNoHexina;
    engine::Ref<engine::GameObject> hexina;
    engine::Ref<engine::GameObject> dust1, dust2;
    engine::Ref<engine::GameObject> headAnim;  // "HeadForward", "HeadBackward"
    engine::Ref<engine::GameObject> carForwardSound, engineOnSound, crashSound, crashSoundPort;
    engine::Ref<engine::GameObject> CarHitTriggers;
    engine::Ref<engine::GameObject> shouldOpenDoorFirstText;
    bool textTimerOnOff = false;
    float textTimer = 0.0f;
    bool textShown = false;  // the hint has been shown once

    engine::Routine carHit();

    static void describe(engine::Schema<carFrontSensor>& s);

protected:
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void bump(engine::GameObject& sound);
    void drivable();
    void breakOut();
};
