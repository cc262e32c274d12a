/*
 * Runs a two-state switch behind one button: TaskOnClick reads PlayerHiding, calls hide or leave,
 * and then picks the sprite from the state that call left behind. PlayerHiding is the only memory
 * between presses. The steps are guarded one by one under their own labels, so that a reference
 * missing from the scene costs its own effect and not the rest of the sequence. The exception is
 * the swap at the top of hide, on which everything after it depends.
 */
#include "game/player/CoffinButton.h"

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/house/sprayPepper.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/soundEffects.h"
#include "game/shared/guardedStep.h"

namespace game {

void CoffinButton::start() {
    guardedStep(*this, "start: button", [&] { button->sprite = hideTexture; });
    PlayerHiding = false;
    guardedStep(*this, "start: btn1", [&] { btn1->onClick.addListener(*this, &CoffinButton::TaskOnClick); });
}

void CoffinButton::TaskOnClick() {
    if (PlayerHiding)
        leave();
    else
        hide();
    // Chosen after the call, not before: a refused hide leaves PlayerHiding false, so the button
    // keeps hideTexture and the next press tries again.
    guardedStep(*this, "sprite", [&] { button->sprite = PlayerHiding ? UnhideTexture : hideTexture; });
}

void CoffinButton::hide() {
    // The swap of the player for the view needs both: with either missing he stays out.
    if (!swapGuarded(*this, "hide", player, inCoffin)) return;
    PlayerHiding = true;
    guardedStep(*this, "hide: underBedCam", [&] {
        underBedCam->transform().setLocalRotation(engine::math::euler(engine::Vec3(0.0f, -180.0f, 0.0f)));
    });
    guardedStep(*this, "hide: coffinLock", [&] {
        coffinLock->transform().setLocalRotation(engine::math::euler(engine::Vec3(lockRotXNer, 0.0f, 0.0f)));
    });
    // leave switches on only the first six of these nine; pickupButton, openDoorButton and
    // mittenRing stay off when he comes out.
    for (const Object* control :
         {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder,
          &sprayButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
        switchGuarded(*this, "hide: controls", *control, false);
    guardedStep(*this, "hide: soundHolder", [&] { soundHolder->get<soundEffects>()->CoffinIn(); });
}

void CoffinButton::leave() {
    switchGuarded(*this, "leave: inCoffin", inCoffin, false);
    // Without an exit point he comes out where he got in, but he always comes out.
    guardedStep(*this, "leave: playerPosition",
                [&] { player->transform().setPosition(playerPosition->transform().position()); });
    // Runs after the position is set, so the player becomes active already standing at the exit
    // point. His local rotation is reset too, so he does not keep the heading he went in with.
    guardedStep(*this, "leave: player", [&] {
        player->setActive(true);
        player->transform().setLocalRotation(engine::math::identity());
    });
    guardedStep(*this, "leave: coffinLock", [&] {
        coffinLock->transform().setLocalRotation(engine::math::euler(engine::Vec3(lockRotXUpp, 0.0f, 0.0f)));
    });
    PlayerHiding = false;
    for (const Object* control : {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder,
                                  &shootGunButtonHolder, &sprayButtonHolder})
        switchGuarded(*this, "leave: controls", *control, true);
    // A finger lifted while the joystick was hidden never reached it: centred here, or he walks off.
    guardedStep(*this, "leave: joystickScript",
                [&] { joystickScript->get<NewJoystickScript>()->resetJoystick(); });
    switchGuarded(*this, "leave: spraySoundholder", spraySoundholder, false);
    switchGuarded(*this, "leave: sprayParticle", sprayParticle, false);
    guardedStep(*this, "leave: sprayButton", [&] { sprayButton->get<sprayPepper>()->sprayTime = false; });
    guardedStep(*this, "leave: soundHolder", [&] { soundHolder->get<soundEffects>()->CoffinUt(); });
}

}  // namespace game
