/*
 * Runs a bed's hide button: a press goes through TaskOnClick to hide or leave, depending on
 * PlayerHiding, and the button's picture follows. Both paths swap the player object for the view
 * under the bed, inform the hunters and the ghost if the bed has a flag, switch the on-screen
 * controls and play a sound. What differs between beds comes from the BedMember row that member()
 * returns. Most work is done in small named steps, so that one missing object does not keep the
 * player under the bed.
 */
#include "game/player/BedButton.h"

#include <array>

#include "engine/core/Transform.h"
#include "game/hunters/EnemyAIDuskmaid.h"
#include "game/hunters/EnemyAIGrandpa.h"
#include "game/hunters/EnemyAIHexina.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/NewJoystickScript.h"
#include "game/player/playerCrawl.h"
#include "game/player/soundEffects.h"
#include "game/shared/guardedStep.h"

namespace game {

namespace {

using B = BedButton;
constexpr std::array<BedControl, 8> kHidden123{
    &B::joystick,         &B::crouchButton, &B::shootButtonHolder, &B::optionButton,
    &B::dropButtonHolder, &B::pickupButton, &B::openDoorButton,    &B::mittenRing};
// Shorter than the hidden list: the pickup button, the door button and the mitten ring are not
// switched back on by leaving.
constexpr std::array<BedControl, 5> kShown123{&B::joystick, &B::crouchButton, &B::dropButtonHolder,
                                              &B::shootButtonHolder, &B::optionButton};
// Unlike the list for beds 1 to 3, this one leaves optionButton alone and adds the gun and throw
// buttons.
constexpr std::array<BedControl, 9> kHidden4{
    &B::joystick,          &B::crouchButton,         &B::dropButtonHolder,
    &B::shootButtonHolder, &B::shootGunButtonHolder, &B::throwButtonHolder,
    &B::pickupButton,      &B::openDoorButton,       &B::mittenRing};
constexpr std::array<BedControl, 6> kShown4{
    &B::joystick,          &B::crouchButton,         &B::dropButtonHolder,
    &B::shootButtonHolder, &B::shootGunButtonHolder, &B::throwButtonHolder};

}  // namespace

const BedMember kBed1{&HunterBlackboard::hidingUnderBed1, kHidden123, kShown123, {}, true};
const BedMember kBed2{&HunterBlackboard::hidingUnderBed2, kHidden123, kShown123, {}, true};
const BedMember kBed3{&HunterBlackboard::hidingUnderBed3, kHidden123, kShown123, {}, true};
// The null flag makes hide and leave skip the hunters and the ghost; the false at the end skips
// standing up. The player comes out turned 90 degrees about y.
const BedMember kBed4{nullptr, kHidden4, kShown4, {0.0f, 90.0f, 0.0f}, false};

void BedButton::start() {
    guardedStep(*this, "start: button", [&] { button->sprite = hideTexture; });
    // The field is part of the schema, so a loaded value could say otherwise; the first press has
    // to hide.
    PlayerHiding = false;
    guardedStep(*this, "start: btn1", [&] { btn1->onClick.addListener(*this, &BedButton::TaskOnClick); });
}

void BedButton::TaskOnClick() {
    if (PlayerHiding)
        leave();
    else
        hide();
    // Chosen after the attempt: if hide gave up, PlayerHiding is still false and the hide picture
    // stays.
    guardedStep(*this, "sprite", [&] { button->sprite = PlayerHiding ? UnhideTexture : hideTexture; });
}

void BedButton::hide() {
    // The swap of the player for the view needs both: with either missing he stays out.
    if (!swapGuarded(*this, "hide", player, underBed)) return;
    PlayerHiding = true;
    guardedStep(*this, "hide: underBedCam", [&] {
        underBedCam->transform().setLocalRotation(engine::math::euler(engine::Vec3(0.0f, 90.0f, 0.0f)));
    });
    if (member().underBedFlag) {
        tellHunters(true);
        guardedStep(*this, "hide: duskmaid", [&] {
            auto ghost = duskmaid->get<EnemyAIDuskmaid>();
            // Made passive before she is sent away; leave clears the flag again.
            ghost->duskmaidPassive = true;
            ghost->Teleportaway();
        });
    }
    for (const BedControl control : member().hidden)
        switchGuarded(*this, "hide: controls", this->*control, false);
    guardedStep(*this, "hide: soundHolder", [&] { soundHolder->get<soundEffects>()->underBed(); });
}

void BedButton::leave() {
    // The view goes off first, then the player is moved while still inactive and switched on at
    // the exit.
    switchGuarded(*this, "leave: underBed", underBed, false);
    // Without an exit point he comes out where he crawled in, but he always comes out.
    guardedStep(*this, "leave: playerPosition",
                [&] { player->transform().setPosition(playerPosition->transform().position()); });
    guardedStep(*this, "leave: player", [&] {
        player->setActive(true);
        player->transform().setLocalRotation(engine::math::euler(member().exitRotation));
    });
    PlayerHiding = false;
    if (member().underBedFlag) {
        tellHunters(false);
        guardedStep(*this, "leave: duskmaid",
                    [&] { duskmaid->get<EnemyAIDuskmaid>()->duskmaidPassive = false; });
    }
    for (const BedControl control : member().shown)
        switchGuarded(*this, "leave: controls", this->*control, true);
    // A finger lifted while the joystick was hidden never reached it: centred here, or he walks off.
    guardedStep(*this, "leave: joystickScript",
                [&] { joystickScript->get<NewJoystickScript>()->resetJoystick(); });
    guardedStep(*this, "leave: soundHolder", [&] { soundHolder->get<soundEffects>()->fromBed(); });
    // Bed 4 stops here; beds 1 to 3 go on to stand up and clear the air time.
    if (!member().standsUp) return;
    guardedStep(*this, "leave: playerHukaKnapp",
                [&] { playerHukaKnapp->get<playerCrawl>()->standUpFromBed(); });
    guardedStep(*this, "leave: timeInAir", [&] { player->get<FPSControllerNEW>()->timeInAir = 0.0f; });
}

// Needs a bed with a flag: a null member pointer must not be applied, so both callers test
// underBedFlag first.
void BedButton::tellHunters(bool hiding) {
    const auto flag = member().underBedFlag;
    auto tell = [&](HunterBlackboard& hunter) {
        hunter.playerHidingUnderBed = hiding;
        hunter.*flag = hiding;
        // Hiding also clears the nearness flag on both hunters; leaving does not set it again.
        if (hiding) hunter.playerNearHexina = false;
    };
    guardedStep(*this, "hexina", [&] { tell(*hexina->get<EnemyAIHexina>()); });
    guardedStep(*this, "granpa", [&] { tell(*granpa->get<EnemyAIGrandpa>()); });
}

}  // namespace game
