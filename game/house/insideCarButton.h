#pragma once
// The get-in and get-out button of the car: inside, the in-car view and the car's own buttons
// take over from the player's controls.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class insideCarButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> inCoffin;        // the in-car view
    engine::Ref<engine::GameObject> underBedCam;     // the in-car camera
    engine::Ref<engine::GameObject> playerPosition;  // where the player stands after getting out
    bool PlayerHiding = false;                       // the player sits in the car
    engine::Ref<engine::GameObject> joystick, crouchButton, dropButtonHolder, shootButtonHolder,
        shootGunButtonHolder, sprayButtonHolder, spraySoundholder;
    engine::Ref<engine::GameObject> sprayButton;  // sprayPepper
    engine::Ref<engine::GameObject> sprayParticle, pickupButton, openDoorButton, mittenRing;
    engine::Ref<engine::GameObject> startButton, reverseButton, forwardButton;
    engine::Ref<engine::GameObject> gameController;  // checkTheCar
    engine::Ref<engine::GameObject> engineOffSound, engineOnSound, engineStartSound;
    engine::Ref<engine::GameObject> objectsHolder;  // the held-item display
    engine::Sprite hideTexture, UnhideTexture;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::Schema<insideCarButton>& s);

protected:
    void start() override;

private:
    void getIn();
    void getOut();
};
