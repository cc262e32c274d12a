/*
 * Swaps the player between walking and sitting in the car with a single button. start() connects
 * the click to TaskOnClick, which reads PlayerHiding to choose getIn or getOut; both flip the
 * flag, and the button's picture is then set from the new value. Getting in switches off the
 * player object and the walking controls, and getting out also shuts down a running engine through
 * checkTheCar.
 */
#include "game/house/insideCarButton.h"

#include "game/house/checkTheCar.h"
#include "game/house/sprayPepper.h"

void insideCarButton::describe(engine::Schema<insideCarButton>& s) {
    using I = insideCarButton;
    s.field("player", &I::player)
        .field("inCoffin", &I::inCoffin)
        .field("underBedCam", &I::underBedCam)
        .field("playerPosition", &I::playerPosition)
        .field("PlayerHiding", &I::PlayerHiding)
        .field("joystick", &I::joystick)
        .field("crouchButton", &I::crouchButton)
        .field("dropButtonHolder", &I::dropButtonHolder)
        .field("shootButtonHolder", &I::shootButtonHolder)
        .field("shootGunButtonHolder", &I::shootGunButtonHolder)
        .field("sprayButtonHolder", &I::sprayButtonHolder)
        .field("spraySoundholder", &I::spraySoundholder)
        .field("sprayButton", &I::sprayButton)
        .field("sprayParticle", &I::sprayParticle)
        .field("pickupButton", &I::pickupButton)
        .field("openDoorButton", &I::openDoorButton)
        .field("mittenRing", &I::mittenRing)
        .field("startButton", &I::startButton)
        .field("reverseButton", &I::reverseButton)
        .field("forwardButton", &I::forwardButton)
        .field("gameController", &I::gameController)
        .field("engineOffSound", &I::engineOffSound)
        .field("engineOnSound", &I::engineOnSound)
        .field("engineStartSound", &I::engineStartSound)
        .field("objectsHolder", &I::objectsHolder)
        .field("hideTexture", &I::hideTexture)
        .field("UnhideTexture", &I::UnhideTexture)
        .field("button", &I::button)
        .field("btn1", &I::btn1);
    s.op("TaskOnClick", &I::TaskOnClick);
}

void insideCarButton::start() {
    btn1->onClick.addListener(*this, &insideCarButton::TaskOnClick);
    // Picture and flag are reset together, so the first click gets in whatever the scene stored.
    button->sprite = hideTexture;
    PlayerHiding = false;
}

void insideCarButton::TaskOnClick() {
    if (PlayerHiding)
        getOut();
    else
        getIn();
    // Read after the call: getIn has just made the flag true, so the button now shows
    // UnhideTexture.
    button->sprite = PlayerHiding ? UnhideTexture : hideTexture;
}

void insideCarButton::getIn() {
    player->setActive(false);
    PlayerHiding = true;
    inCoffin->setActive(true);
    // Clears any turn left on the camera, so the ride begins aligned with its parent.
    underBedCam->transform().setLocalRotation(engine::math::identity());
    for (auto* control :
         {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder,
          &sprayButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
        (*control)->setActive(false);
    startButton->setActive(true);
    engineOffSound->setActive(false);
    objectsHolder->setActive(false);
}

void insideCarButton::getOut() {
    inCoffin->setActive(false);
    // Moved before being switched on, so the player appears at the exit point and not where he got
    // in.
    player->transform().setPosition(playerPosition->transform().position());
    player->setActive(true);
    player->transform().setLocalRotation(engine::math::identity());
    PlayerHiding = false;
    // Six of the nine controls that getIn hides; pickupButton, openDoorButton and mittenRing are
    // not switched on here.
    for (auto* control : {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder,
                          &shootGunButtonHolder, &sprayButtonHolder})
        (*control)->setActive(true);
    // The spray controls have just come back, so sound, particles and sprayTime are cleared to
    // keep an earlier spray from carrying over.
    spraySoundholder->setActive(false);
    sprayParticle->setActive(false);
    sprayButton->get<sprayPepper>()->sprayTime = false;
    for (auto* driving : {&startButton, &reverseButton, &forwardButton}) (*driving)->setActive(false);
    objectsHolder->setActive(true);
    auto car = gameController->get<checkTheCar>();
    // The shutdown sound belongs only to an engine that was running. getIn switches engineOffSound
    // off again, so switching it on here is a fresh activation on the next ride too.
    if (car->engineOn) {
        engineOffSound->setActive(true);
        engineOnSound->setActive(false);
        engineStartSound->setActive(false);
        car->engineOn = false;
    }
}

ENGINE_REGISTER(insideCarButton);
