#pragma once
// What the four beds' hide buttons share: one press crawls under the bed, the next comes out at the
// bed's exit point. A member says which bed it reports to the hunters and which controls it hides.
#include <span>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class HunterBlackboard;
class BedButton;
using BedControl = engine::Ref<engine::GameObject> BedButton::*;

struct BedMember {
    // The hunters' flag for this bed; none for a bed that tells nobody.
    bool HunterBlackboard::*underBedFlag;
    std::span<const BedControl> hidden;  // switched off on hiding, in order
    std::span<const BedControl> shown;   // switched on on leaving, in order
    engine::Vec3 exitRotation;           // the player's local Euler angles on leaving
    bool standsUp;                       // leaving stands the player up and forgets his fall
};

class BedButton : public engine::Behaviour {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object player;
    Object hexina, granpa;
    Object duskmaid;
    Object underBed;
    Object underBedCam;
    Object playerPosition;
    bool PlayerHiding = false;
    Object joystick;
    Object joystickScript;  // NewJoystickScript
    Object crouchButton;
    Object soundHolder;  // soundEffects
    Object dropButtonHolder, shootButtonHolder, optionButton, pickupButton, openDoorButton, mittenRing;
    Object shootGunButtonHolder, throwButtonHolder;
    engine::Sprite hideTexture, UnhideTexture;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Button> btn1;
    Object playerHukaKnapp;  // playerCrawl

    void TaskOnClick();

    // The fields every member has; a member adds its own.
    template <class T>
    static void describeShared(engine::Schema<T>& s);

protected:
    void start() override;
    virtual const BedMember& member() const = 0;

private:
    void hide();
    void leave();
    void tellHunters(bool hiding);
};

template <class T>
void BedButton::describeShared(engine::Schema<T>& s) {
    s.field("player", &BedButton::player)
        .field("hexina", &BedButton::hexina)
        .field("granpa", &BedButton::granpa)
        .field("underBed", &BedButton::underBed)
        .field("underBedCam", &BedButton::underBedCam)
        .field("playerPosition", &BedButton::playerPosition)
        .field("PlayerHiding", &BedButton::PlayerHiding)
        .field("joystick", &BedButton::joystick)
        .field("joystickScript", &BedButton::joystickScript)
        .field("crouchButton", &BedButton::crouchButton)
        .field("soundHolder", &BedButton::soundHolder)
        .field("dropButtonHolder", &BedButton::dropButtonHolder)
        .field("shootButtonHolder", &BedButton::shootButtonHolder)
        .field("pickupButton", &BedButton::pickupButton)
        .field("openDoorButton", &BedButton::openDoorButton)
        .field("mittenRing", &BedButton::mittenRing)
        .field("hideTexture", &BedButton::hideTexture)
        .field("UnhideTexture", &BedButton::UnhideTexture)
        .field("button", &BedButton::button)
        .field("btn1", &BedButton::btn1);
    s.op("TaskOnClick", &BedButton::TaskOnClick);
}

// The members of beds 1 to 3, which differ only in the bed flag.
extern const BedMember kBed1, kBed2, kBed3, kBed4;

template <class T>
void describeBed123(engine::Schema<T>& s) {
    T::describeShared(s);
    s.field("duskmaid", &BedButton::duskmaid)
        .field("optionButton", &BedButton::optionButton)
        .field("playerHukaKnapp", &BedButton::playerHukaKnapp);
}

}  // namespace game
