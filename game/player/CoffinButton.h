/*
 * Holds the scene references, the two lid angles and the hiding flag that one button press works
 * on. TaskOnClick is the entry point, both as the click listener added in start and as a
 * registered operation; hide and leave are its two halves and stay private so that the flag and
 * the scene change together. The registration is a template, so that a class built on this one can
 * reuse it.
 */
#pragma once
// The coffins' hide button: one press lies down inside and shuts the lid, the next opens it and
// puts the player at the coffin's exit point. The hunters are told nothing.
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class CoffinButton : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object player;
    Object inCoffin;
    Object underBedCam;
    Object coffinLock;  // the lid, turned about its local X
    Object playerPosition;
    // True from a successful hide until the next leave. It is registered as a field, but start
    // sets it to false, so a value loaded before start does not last.
    bool PlayerHiding = false;
    Object joystick;
    Object joystickScript;  // NewJoystickScript
    Object crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder, sprayButtonHolder,
        pickupButton, openDoorButton, mittenRing;
    Object spraySoundholder, sprayParticle;
    Object sprayButton;  // sprayPepper
    Object soundHolder;  // soundEffects
    engine::Sprite hideTexture, UnhideTexture;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Button> btn1;
    // Both lid angles are applied as a whole local rotation with Y and Z at zero, so any other
    // tilt given to coffinLock in the scene is lost on the first press.
    float lockRotXNer = 0.0f;  // degrees, shut
    float lockRotXUpp = 0.0f;  // degrees, open

    void TaskOnClick();

    // T is the class being registered, while the member pointers are those of CoffinButton; T
    // therefore has to be this class or one derived from it.
    template <class T>
    static void describeShared(engine::Schema<T>& s);

protected:
    void start() override;

private:
    // May return without changing anything when player or inCoffin is missing; leave has no such
    // early exit.
    void hide();
    void leave();
};

template <class T>
void CoffinButton::describeShared(engine::Schema<T>& s) {
    using C = CoffinButton;
    s.field("player", &C::player)
        .field("inCoffin", &C::inCoffin)
        .field("underBedCam", &C::underBedCam)
        .field("coffinLock", &C::coffinLock)
        .field("playerPosition", &C::playerPosition)
        .field("PlayerHiding", &C::PlayerHiding)
        .field("joystick", &C::joystick)
        .field("joystickScript", &C::joystickScript)
        .field("crouchButton", &C::crouchButton)
        .field("dropButtonHolder", &C::dropButtonHolder)
        .field("shootButtonHolder", &C::shootButtonHolder)
        .field("shootGunButtonHolder", &C::shootGunButtonHolder)
        .field("sprayButtonHolder", &C::sprayButtonHolder)
        .field("pickupButton", &C::pickupButton)
        .field("openDoorButton", &C::openDoorButton)
        .field("mittenRing", &C::mittenRing)
        .field("spraySoundholder", &C::spraySoundholder)
        .field("sprayParticle", &C::sprayParticle)
        .field("sprayButton", &C::sprayButton)
        .field("soundHolder", &C::soundHolder)
        .field("hideTexture", &C::hideTexture)
        .field("UnhideTexture", &C::UnhideTexture)
        .field("button", &C::button)
        .field("btn1", &C::btn1)
        .field("lockRotXNer", &C::lockRotXNer)
        .field("lockRotXUpp", &C::lockRotXUpp);
    s.op("TaskOnClick", &C::TaskOnClick);
}

}  // namespace game
